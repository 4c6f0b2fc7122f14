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

std::vector<LayoutFinding> DescribeLayout(const ControlLayout& layout, const ControlWidths& widths)
{
    using Control = LayoutFinding::Control;
    using What = LayoutFinding::What;
    std::vector<LayoutFinding> findings;
    if (layout.webPageButtonMoved)
    {
        findings.push_back({Control::ExitButton, What::PushesNext, layout.webPageButtonX - WEB_PAGE_BUTTON_X});
        if (layout.windowWidened)
            findings.push_back({Control::ExitButton, What::WidensWindow, layout.clientWidth});
    }
    else if (layout.webPageButtonX + widths.webPageButton > layout.clientWidth)
        findings.push_back({Control::WebPageButton, What::PastRightEdge, layout.clientWidth});
    if (layout.checkBoxX + widths.checkBox > layout.clientWidth)
        findings.push_back({Control::CheckBox, What::PastRightEdge, layout.clientWidth});
    return findings;
}
