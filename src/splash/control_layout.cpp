/*
 * Works out, in integer arithmetic without toolkit calls, where the controls go and how wide the
 * window gets, then explains the result. LayOutControls first settles whether Exit's label pushes
 * the web page button, because the right edges that decide the width depend on it. DescribeLayout
 * reads the causes back out of the finished layout, so it needs the same widths and must keep the
 * same edge and margin sums.
 */
#include "splash/control_layout.h"

#include <algorithm>

ControlLayout LayOutControls(const ControlWidths& widths, int pictureWidth, OwnLabels own)
{
    ControlLayout layout;
    layout.clientWidth = pictureWidth;
    layout.pictureWidth = pictureWidth;
    // With Exit at 30 and a gap of 8, a width of 112 ends exactly at the fixed 150 and moves
    // nothing; 120 gives 158, so the button moves 8 right.
    const int afterExit = layout.exitButtonX + widths.exitButton + CONTROL_GAP;
    if (afterExit > layout.webPageButtonX)
    {
        layout.webPageButtonX = afterExit;
        layout.webPageButtonMoved = true;
    }
    const int webPageButtonEnd = layout.webPageButtonX + widths.webPageButton;
    const int checkBoxEnd = layout.checkBoxX + widths.checkBox;
    if (pictureWidth == 0)
    {
        // The platform would leave the window as narrow as it allows, which
        // on GTK is one pixel: no control could be seen or pressed.
        layout.clientWidth = std::max({layout.exitButtonX + widths.exitButton, webPageButtonEnd, checkBoxEnd}) +
                             BAND_MARGIN;
        return layout;
    }
    // A pushed button asks for its end plus the margin even when it still ends inside the picture:
    // an end of 258 over a picture 270 wide widens the window to 288.
    if (layout.webPageButtonMoved || (own.webPageButton && webPageButtonEnd > pictureWidth))
        layout.clientWidth = std::max(layout.clientWidth, webPageButtonEnd + BAND_MARGIN);
    if (own.checkBox && checkBoxEnd > pictureWidth)
        layout.clientWidth = std::max(layout.clientWidth, checkBoxEnd + BAND_MARGIN);
    layout.windowWidened = layout.clientWidth > pictureWidth;
    return layout;
}

std::vector<LayoutFinding> DescribeLayout(const ControlLayout& layout, const ControlWidths& widths)
{
    using Control = LayoutFinding::Control;
    using What = LayoutFinding::What;
    std::vector<LayoutFinding> findings;
    const int pushed = layout.webPageButtonX - WEB_PAGE_BUTTON_X;
    const int webPageButtonEnd = layout.webPageButtonX + widths.webPageButton;
    const int checkBoxEnd = layout.checkBoxX + widths.checkBox;
    if (layout.webPageButtonMoved)
    {
        findings.push_back({Control::ExitButton, What::PushesNext, pushed, pushed, widths.exitButton});
        // An end plus margin equal to the final width marks the control that set it; on a tie the
        // check box is reported too.
        if (layout.windowWidened && webPageButtonEnd + BAND_MARGIN == layout.clientWidth)
            findings.push_back({Control::ExitButton, What::WidensWindow, layout.clientWidth, pushed,
                                widths.exitButton});
    }
    // Without a picture the window holds whatever the labels need.
    const int pictureWidth = layout.pictureWidth;
    if (pictureWidth == 0)
        return findings;
    if (!layout.webPageButtonMoved && webPageButtonEnd > pictureWidth)
    {
        const What what = layout.windowWidened && webPageButtonEnd + BAND_MARGIN == layout.clientWidth
                              ? What::WidensWindow
                              : What::PastRightEdge;
        // A compiled-in label past the picture yields no finding when the check box has widened
        // the window enough to hold it.
        if (what == What::WidensWindow || webPageButtonEnd > layout.clientWidth)
            findings.push_back({Control::WebPageButton, what, layout.clientWidth, webPageButtonEnd - pictureWidth,
                                widths.webPageButton});
    }
    if (checkBoxEnd > pictureWidth)
    {
        if (checkBoxEnd + BAND_MARGIN == layout.clientWidth)
            findings.push_back({Control::CheckBox, What::WidensWindow, layout.clientWidth, checkBoxEnd - pictureWidth,
                                widths.checkBox});
        else if (checkBoxEnd > layout.clientWidth)
            findings.push_back({Control::CheckBox, What::PastRightEdge, layout.clientWidth,
                                checkBoxEnd - pictureWidth, widths.checkBox});
    }
    return findings;
}
