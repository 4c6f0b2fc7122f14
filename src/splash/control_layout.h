#pragma once

#include <vector>


// The splash window's layout: every position, spacing and allowance, in
// device-independent pixels (the window scales them for the display, and
// the Windows scenarios read them back through the Windows API).
//
// The picture at the top left, a strip under it and the band with the
// controls: Exit and the web page button in one row, the check box under
// them. Labels that fit leave every control at its fixed spot and the window
// as wide as the picture; a wider label moves the controls after it right,
// and the window widens to hold what moved, so that no control covers
// another. A mod's own label that reaches past the picture's right edge
// widens the window to hold it whole; the compiled-in labels keep the
// window as wide as the picture, however narrow. Without a picture (missing or unusable) there is no width the
// mod maker chose: the window is as wide as all three controls need, with
// the band's margin on their right.

// The band under the picture, and the strip in the panel colour that
// separates the two.
inline constexpr int CONTROL_BAND_HEIGHT = 128;
inline constexpr int STRIP_HEIGHT = 1;

// The fixed spots, from the band's top left corner.
inline constexpr int BUTTON_ROW_Y = 20;
inline constexpr int CHECK_BOX_ROW_Y = 50;
inline constexpr int EXIT_BUTTON_X = 30;
inline constexpr int WEB_PAGE_BUTTON_X = 150;
inline constexpr int CHECK_BOX_X = 30;

// Between a control and the one after it in a row when a label pushes; the
// band's left margin, kept on the right of a window that widened.
inline constexpr int CONTROL_GAP = 8;
inline constexpr int BAND_MARGIN = 30;

// Room left for the caption and borders where the toolkit cannot yet tell
// their size: GTK learns it from the window manager only once the window is
// on the screen. Generous for the usual title bars, so the whole window fits.
inline constexpr int FRAME_ALLOWANCE_WIDTH = 16;
inline constexpr int FRAME_ALLOWANCE_HEIGHT = 48;

// The controls' widths for their labels, in device-independent pixels.
struct ControlWidths
{
    int exitButton = 0;
    int webPageButton = 0;
    int checkBox = 0;
};

// Which labels are the mod's own rather than the compiled-in ones.
struct OwnLabels
{
    bool webPageButton = false;
    bool checkBox = false;
};

struct ControlLayout
{
    int exitButtonX = EXIT_BUTTON_X;
    int webPageButtonX = WEB_PAGE_BUTTON_X;
    int checkBoxX = CHECK_BOX_X;
    int clientWidth = 0;
    int pictureWidth = 0;
    bool webPageButtonMoved = false; // Exit's label pushed it
    bool windowWidened = false;      // to hold the button it pushed, or an own label
};

// A `pictureWidth` of 0 is no picture: a picture has at least one column.
ControlLayout LayOutControls(const ControlWidths& widths, int pictureWidth, OwnLabels own = {});

// What a mod maker should know about the layout: which label pushed a
// control or widened the window, and a control that reaches past the
// window's right edge. --check says it in words.
struct LayoutFinding
{
    enum class Control
    {
        ExitButton,
        WebPageButton,
        CheckBox
    };
    enum class What
    {
        PushesNext,   // the next control in the row moves `pixels` right
        WidensWindow, // the window widens to `pixels`
        PastRightEdge // the label reaches past the window's edge at `pixels`
    };
    Control control; // whose label
    What what;
    int pixels;
    // How much narrower the control would have to be to leave the layout
    // as the compiled-in labels have it, and its width now.
    int over;
    int controlWidth;
};

std::vector<LayoutFinding> DescribeLayout(const ControlLayout& layout, const ControlWidths& widths);
