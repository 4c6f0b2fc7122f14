#pragma once

#include <wx/app.h>

class FrontendApp : public wxApp
{
public:
    FrontendApp();
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
};

wxDECLARE_APP(FrontendApp);
