#pragma once

#include "app/startup_mode.h"

#include <wx/app.h>

class FrontendApp : public wxApp
{
public:
    FrontendApp();
    // Decides what this start does (StartupModeOf), once, from the command
    // line as the process got it.
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    // The splash is laid out left to right in every language: its picture
    // and its controls' places are the mod's, whatever script the labels
    // are in (the labels' own text runs as the platform draws it). Every
    // window without a parent takes its direction from here.
    wxLayoutDirection GetLayoutDirection() const override { return wxLayout_LeftToRight; }

private:
    StartupMode m_mode = StartupMode::Play;
};

wxDECLARE_APP(FrontendApp);
