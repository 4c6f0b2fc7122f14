#pragma once

#include "settings/settings.h"
#include "splash/control_layout.h"

#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>

// The splash window's three controls, made with the settings' labels.
struct SplashControls
{
    wxButton* exitButton = nullptr;
    wxButton* webPageButton = nullptr;
    wxCheckBox* checkBox = nullptr;
    OwnLabels own;
};

// The controls in the order Tab moves through them.
std::vector<wxWindow*> InTabOrder(const SplashControls& controls);

// The control whose label marks `key` as its access key ('&' before it),
// whatever the case; nullptr if none does.
wxWindow* ControlWithAccessKey(const SplashControls& controls, wxUniChar key);

// Does what a click on `control` does: a button's press, the check box's
// tick or untick.
void PressControl(wxWindow* control);

// Adds the controls to `frame`, not yet placed.
SplashControls AddSplashControls(wxWindow* frame, const Settings& settings);

// The one measuring of the controls: their best sizes for their labels (which
// follow the fonts, and so the display's scale) in device-independent
// pixels, and where they go for those under a picture `pictureWidth`
// device-independent pixels wide. The window places them so; --check
// describes the same layout.
struct MeasuredLayout
{
    ControlWidths widths;
    ControlLayout layout;
};
MeasuredLayout LayOutSplashControls(const SplashControls& controls, int pictureWidth);

// Puts the controls where `layout` says, in the band whose top edge is
// `bandTop` pixels of the frame below its client area's top, each at its
// best size.
void PlaceSplashControls(const SplashControls& controls, const ControlLayout& layout, int bandTop);

// What DescribeLayout finds of the controls for one set of labels after
// another (each language's, for --check), measured in one window that is
// never shown.
class LayoutMeasurer
{
public:
    LayoutMeasurer();
    ~LayoutMeasurer();
    LayoutMeasurer(const LayoutMeasurer&) = delete;
    LayoutMeasurer& operator=(const LayoutMeasurer&) = delete;

    std::vector<LayoutFinding> Describe(const Settings& settings, int pictureWidth);

private:
    wxWindow* m_hidden;
    SplashControls m_controls;
};
