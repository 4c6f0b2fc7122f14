#include "splash/splash_controls.h"

#include "common/frontend_constants.h"

#include <wx/frame.h>

SplashControls AddSplashControls(wxWindow* frame, const Settings& settings, int bandTop, int pictureWidth)
{
    // The controls are the frame's own children; made at their fixed spots,
    // they take the width their labels need, and only then is it known
    // whether one must move.
    SplashControls controls;
    controls.exitButton = new wxButton(frame, ID_EXIT_BUTTON, settings.exitButtonLabel,
                                       wxPoint(EXIT_BUTTON_X, bandTop + BUTTON_ROW_Y));
    controls.webPageButton = new wxButton(frame, ID_WEB_PAGE_BUTTON, settings.webPageButtonLabel,
                                          wxPoint(WEB_PAGE_BUTTON_X, bandTop + BUTTON_ROW_Y));
    controls.checkBox = new wxCheckBox(frame, ID_CHECK_BOX, settings.checkBoxLabel,
                                       wxPoint(CHECK_BOX_X, bandTop + CHECK_BOX_ROW_Y));
    controls.widths = {controls.exitButton->GetSize().GetWidth(), controls.webPageButton->GetSize().GetWidth(),
                       controls.checkBox->GetSize().GetWidth()};
    controls.layout = LayOutControls(controls.widths, pictureWidth);
    if (controls.layout.webPageButtonMoved)
        controls.webPageButton->Move(controls.layout.webPageButtonX, bandTop + BUTTON_ROW_Y);
    return controls;
}

std::vector<wxString> DescribeSplashLayout(const Settings& settings, int pictureWidth)
{
    wxFrame* hidden = new wxFrame(nullptr, wxID_ANY, settings.title);
    const SplashControls controls = AddSplashControls(hidden, settings, 0, pictureWidth);
    hidden->Destroy();
    return DescribeLayout(controls.layout, controls.widths);
}
