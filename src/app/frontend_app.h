#pragma once

#include <wx/app.h>

class FrontendApp : public wxApp
{
public:
    FrontendApp();
    bool OnInit() override;
};

wxDECLARE_APP(FrontendApp);
