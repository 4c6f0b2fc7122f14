// How a picture is fitted into the room the screen leaves it: unchanged when
// it fits, else the largest size of its proportions that does.
#include "splash/picture_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace
{

struct FitCase
{
    const char* name;
    wxSize picture;
    wxSize room;
    wxSize shown;
};

const FitCase FIT_CASES[] = {
    {"fits with room to spare", {640, 352}, {1264, 544}, {640, 352}},
    {"fits exactly", {1264, 544}, {1264, 544}, {1264, 544}},
    {"fits exactly in width, not in height by a pixel", {1264, 545}, {1264, 544}, {1261, 544}},
    {"a pixel too wide", {1265, 100}, {1264, 544}, {1264, 99}},
    {"too high: the height sets the scale", {1920, 1080}, {1264, 544}, {967, 544}},
    {"too wide: the width sets the scale", {4096, 1024}, {1904, 1000}, {1904, 476}},
    {"both too large, the width further", {4096, 2304}, {1904, 856}, {1521, 856}},
    {"the largest picture on a 1920 x 1080 screen", {4096, 2304}, {1904, 904}, {1607, 904}},
    {"a thin line keeps one pixel", {4096, 1}, {100, 100}, {100, 1}},
    {"no room at all still shows one pixel", {640, 352}, {0, -128}, {1, 1}},
    {"an empty picture stays empty", {0, 0}, {10, 10}, {0, 0}},
};

class PictureFit : public testing::TestWithParam<FitCase>
{
};

TEST_P(PictureFit, KeepsThePictureOrShrinksItWithItsProportions)
{
    const FitCase& fit = GetParam();
    EXPECT_EQ(FitPicture(fit.picture, fit.room), fit.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureFit, testing::ValuesIn(FIT_CASES),
                         [](const testing::TestParamInfo<FitCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Whatever the room, a shrunk picture fits it and keeps the picture's
// proportions to within the one pixel that rounding down may take.
TEST(PictureFitBounds, ShrunkPicturesFitAndKeepTheirProportions)
{
    const wxSize pictures[] = {{4096, 2304}, {4096, 1}, {1, 4096}, {1920, 1080}, {333, 101}, {4096, 4096}};
    for (const wxSize& picture : pictures)
    {
        for (int roomWidth = 1; roomWidth <= 4200; roomWidth += 97)
        {
            for (int roomHeight = 1; roomHeight <= 2400; roomHeight += 89)
            {
                const wxSize room(roomWidth, roomHeight);
                const wxSize shown = FitPicture(picture, room);
                if (picture.x <= room.x && picture.y <= room.y)
                {
                    ASSERT_EQ(shown, picture);
                    continue;
                }
                ASSERT_TRUE(shown.x >= 1 && shown.x <= room.x && shown.y >= 1 && shown.y <= room.y);
                // shown.x / shown.y against picture.x / picture.y, within a
                // pixel of the shorter side.
                const long long crossDifference =
                    static_cast<long long>(shown.x) * picture.y - static_cast<long long>(shown.y) * picture.x;
                ASSERT_LE(std::llabs(crossDifference), std::max(picture.x, picture.y))
                    << picture.x << "x" << picture.y << " in " << roomWidth << "x" << roomHeight;
            }
        }
    }
}

} // namespace
