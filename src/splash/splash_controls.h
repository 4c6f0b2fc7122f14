#pragma once

#include "settings/settings.h"
#include "splash/control_layout.h"

#include <wx/button.h>
#include <wx/checkbox.h>

// The splash window's three controls, made with the settings' labels and
// laid out for the widths the toolkit gives them.
struct SplashControls
{
    wxButton* exitButton = nullptr;
    wxButton* webPageButton = nullptr;
    wxCheckBox* checkBox = nullptr;
    ControlWidths widths;
    ControlLayout layout;
};

// Adds the controls to `frame`, in the band whose top edge is at `bandTop`
// under a picture `pictureWidth` pixels wide. The frame's size is the
// caller's: layout.clientWidth says how wide it must be.
SplashControls AddSplashControls(wxWindow* frame, const Settings& settings, int bandTop, int pictureWidth);

// What DescribeLayout says of the controls for these settings and picture,
// measured in a window that is never shown.
std::vector<wxString> DescribeSplashLayout(const Settings& settings, int pictureWidth);
