// The splash window's layout from the controls' widths: today's spots while
// the labels fit, and never an overlap or a moved control outside the window
// when one does not.
#include "splash/control_layout.h"

#include <gtest/gtest.h>

namespace
{

struct Case
{
    const char* name;
    ControlWidths widths;
    int pictureWidth;
    int webPageButtonX;
    int clientWidth;
};

TEST(ControlLayout, TableOfWidths)
{
    // Exit may reach up to 150 - 8 = 142, that is a width of 112, unmoved.
    const Case cases[] = {
        {"today's labels", {85, 110, 220}, 640, 150, 640},
        {"exit just fits", {112, 110, 220}, 640, 150, 640},
        {"exit one pixel too wide", {113, 110, 220}, 640, 151, 640},
        {"wide exit, wide picture", {300, 110, 220}, 640, 338, 640},
        {"wide exit widens a narrow picture", {300, 110, 220}, 320, 338, 478},
        {"fits on a picture narrower than the band", {85, 110, 220}, 60, 150, 60},
        {"no picture", {200, 90, 220}, 0, 238, 358},
        {"no picture, today's labels", {85, 110, 220}, 0, 150, 290},
        {"no picture, a long check box", {85, 110, 400}, 0, 150, 460},
        {"a one-column picture keeps its width", {85, 110, 220}, 1, 150, 1},
    };
    for (const Case& each : cases)
    {
        const ControlLayout layout = LayOutControls(each.widths, each.pictureWidth);
        EXPECT_EQ(layout.exitButtonX, EXIT_BUTTON_X) << each.name;
        EXPECT_EQ(layout.checkBoxX, CHECK_BOX_X) << each.name;
        EXPECT_EQ(layout.webPageButtonX, each.webPageButtonX) << each.name;
        EXPECT_EQ(layout.clientWidth, each.clientWidth) << each.name;
        EXPECT_EQ(layout.webPageButtonMoved, each.webPageButtonX != WEB_PAGE_BUTTON_X) << each.name;
        if (layout.webPageButtonMoved)
        {
            EXPECT_GE(layout.webPageButtonX, layout.exitButtonX + each.widths.exitButton + CONTROL_GAP) << each.name;
            EXPECT_LE(layout.webPageButtonX + each.widths.webPageButton, layout.clientWidth) << each.name;
        }
        // Without a picture every control lies wholly inside, the band's
        // margin to the right of the widest.
        if (each.pictureWidth == 0)
        {
            EXPECT_LE(layout.webPageButtonX + each.widths.webPageButton + BAND_MARGIN, layout.clientWidth)
                << each.name;
            EXPECT_LE(layout.checkBoxX + each.widths.checkBox + BAND_MARGIN, layout.clientWidth) << each.name;
        }
    }
}

// A mod's own label is never cut: the window widens to hold it, with the
// band's margin after it; the compiled-in labels keep the picture's width.
TEST(ControlLayout, OwnLabelsWidenTheWindowToHoldThem)
{
    const struct
    {
        const char* name;
        ControlWidths widths;
        OwnLabels own;
        int pictureWidth;
        int clientWidth;
    } cases[] = {
        {"own labels that fit", {85, 110, 220}, {true, true}, 640, 640},
        {"a long own check box", {85, 110, 400}, {false, true}, 320, 460},
        {"the compiled-in check box over a narrow picture", {85, 110, 220}, {}, 200, 200},
        {"an own check box over a narrow picture", {85, 110, 220}, {false, true}, 200, 280},
        {"an own web page button over a narrow picture", {85, 110, 100}, {true, false}, 200, 290},
        {"both, the wider wins", {85, 110, 300}, {true, true}, 200, 360},
    };
    for (const auto& each : cases)
    {
        const ControlLayout layout = LayOutControls(each.widths, each.pictureWidth, each.own);
        EXPECT_EQ(layout.clientWidth, each.clientWidth) << each.name;
        EXPECT_EQ(layout.windowWidened, each.clientWidth > each.pictureWidth) << each.name;
        EXPECT_EQ(layout.webPageButtonX, WEB_PAGE_BUTTON_X) << each.name;
    }
}

TEST(ControlLayout, DescriptionNamesTheLabelThatPushed)
{
    using Control = LayoutFinding::Control;
    using What = LayoutFinding::What;
    const ControlWidths wide{300, 110, 220};
    const std::vector<LayoutFinding> widened = DescribeLayout(LayOutControls(wide, 320), wide);
    ASSERT_EQ(widened.size(), 2u);
    EXPECT_EQ(widened[0].control, Control::ExitButton);
    EXPECT_EQ(widened[0].what, What::PushesNext);
    EXPECT_EQ(widened[1].control, Control::ExitButton);
    EXPECT_EQ(widened[1].what, What::WidensWindow);
    EXPECT_EQ(widened[1].pixels, 478);

    const ControlWidths fitting{85, 110, 220};
    EXPECT_TRUE(DescribeLayout(LayOutControls(fitting, 640), fitting).empty());

    const ControlWidths longCheckBox{85, 110, 400};
    const std::vector<LayoutFinding> cut = DescribeLayout(LayOutControls(longCheckBox, 320), longCheckBox);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].control, Control::CheckBox);
    EXPECT_EQ(cut[0].what, What::PastRightEdge);
    EXPECT_EQ(cut[0].over, 30 + 400 - 320);

    // The mod's own long check box widens the window instead.
    const std::vector<LayoutFinding> widenedByTheBox =
        DescribeLayout(LayOutControls(longCheckBox, 320, {false, true}), longCheckBox);
    ASSERT_EQ(widenedByTheBox.size(), 1u);
    EXPECT_EQ(widenedByTheBox[0].control, Control::CheckBox);
    EXPECT_EQ(widenedByTheBox[0].what, What::WidensWindow);
    EXPECT_EQ(widenedByTheBox[0].pixels, 30 + 400 + BAND_MARGIN);
    // Without a picture the window holds whatever the labels need.
    EXPECT_TRUE(DescribeLayout(LayOutControls(longCheckBox, 0), longCheckBox).empty());
}

} // namespace
