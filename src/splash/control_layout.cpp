#include "splash/control_layout.h"

#include <algorithm>

ControlLayout LayOutControls(const ControlWidths& widths, int pictureWidth)
{
    ControlLayout layout;
    layout.clientWidth = pictureWidth;
    const int afterExit = layout.exitButtonX + widths.exitButton + CONTROL_GAP;
    if (afterExit > layout.webPageButtonX)
    {
        layout.webPageButtonX = afterExit;
        layout.webPageButtonMoved = true;
    }
    if (pictureWidth == 0)
    {
        // The platform would leave the window as narrow as it allows, which
        // on GTK is one pixel: no control could be seen or pressed.
        layout.clientWidth = std::max({layout.exitButtonX + widths.exitButton,
                                       layout.webPageButtonX + widths.webPageButton,
                                       layout.checkBoxX + widths.checkBox}) +
                             BAND_MARGIN;
    }
    else if (layout.webPageButtonMoved)
    {
        layout.clientWidth =
            std::max(pictureWidth, layout.webPageButtonX + widths.webPageButton + BAND_MARGIN);
        layout.windowWidened = layout.clientWidth > pictureWidth;
    }
    return layout;
}

std::vector<wxString> DescribeLayout(const ControlLayout& layout, const ControlWidths& widths)
{
    std::vector<wxString> sentences;
    if (layout.webPageButtonMoved)
    {
        sentences.push_back(wxString::Format(
            "[Splash] ExitButton's label is wider than its place: the web page button moves %d pixels right",
            layout.webPageButtonX - WEB_PAGE_BUTTON_X));
        if (layout.windowWidened)
            sentences.push_back(wxString::Format(
                "[Splash] ExitButton's label widens the window to %d pixels", layout.clientWidth));
    }
    else if (layout.webPageButtonX + widths.webPageButton > layout.clientWidth)
    {
        sentences.push_back(wxString::Format(
            "[Splash] WebPageButton's label reaches past the window's right edge (%d pixels)", layout.clientWidth));
    }
    if (layout.checkBoxX + widths.checkBox > layout.clientWidth)
        sentences.push_back(wxString::Format(
            "[Splash] CheckBox's label reaches past the window's right edge (%d pixels)", layout.clientWidth));
    return sentences;
}
