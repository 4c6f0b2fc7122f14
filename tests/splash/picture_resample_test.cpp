// The splash picture's resampling gives the toolkit's own pixels
// (wxImage::Scale with wxIMAGE_QUALITY_HIGH) to within rounding, for every
// kind of scale the window asks for, with and without alpha.
#include "splash/picture_resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>
#include <string>

namespace
{

struct ResampleCase
{
    const char* name;
    wxSize from;
    wxSize to;
};

const ResampleCase RESAMPLE_CASES[] = {
    {"twice the size", {37, 21}, {74, 42}},
    {"one and a half times", {40, 24}, {60, 36}},
    {"one and a quarter, odd sides", {33, 19}, {41, 24}},
    {"wider, the same height", {30, 20}, {45, 20}},
    {"wider, less high (bicubic, as the toolkit picks)", {30, 20}, {61, 13}},
    {"narrower, higher", {30, 20}, {11, 47}},
    {"both smaller (the toolkit's box average)", {64, 36}, {40, 22}},
    {"from a single pixel", {1, 1}, {5, 3}},
    {"to a single row", {9, 7}, {18, 1}},
    {"a one-pixel-wide picture", {1, 16}, {2, 32}},
    {"the same size (the toolkit gives the picture itself)", {30, 20}, {30, 20}},
};

wxImage NoisyPicture(const wxSize& size, bool withAlpha, unsigned seed)
{
    std::mt19937 random(seed);
    wxImage picture(size, false);
    unsigned char* rgb = picture.GetData();
    for (int i = 0; i < size.x * size.y * 3; ++i)
        rgb[i] = static_cast<unsigned char>(random());
    if (withAlpha)
    {
        picture.SetAlpha();
        unsigned char* alpha = picture.GetAlpha();
        // Fully transparent and opaque pixels among the rest: the edges of
        // the toolkit's alpha weighting.
        for (int i = 0; i < size.x * size.y; ++i)
            alpha[i] = i % 7 == 0 ? 0 : i % 5 == 0 ? 255 : static_cast<unsigned char>(random());
    }
    return picture;
}

// The largest difference of any channel, alpha included.
int LargestDifference(const wxImage& got, const wxImage& want)
{
    int largest = 0;
    const int pixels = want.GetWidth() * want.GetHeight();
    for (int i = 0; i < pixels * 3; ++i)
        largest = std::max(largest, std::abs(got.GetData()[i] - want.GetData()[i]));
    if (want.HasAlpha())
        for (int i = 0; i < pixels; ++i)
            largest = std::max(largest, std::abs(got.GetAlpha()[i] - want.GetAlpha()[i]));
    return largest;
}

class PictureResample : public testing::TestWithParam<ResampleCase>
{
};

TEST_P(PictureResample, GivesTheToolkitsPixelsToWithinRounding)
{
    const ResampleCase& resample = GetParam();
    for (const bool withAlpha : {false, true})
    {
        const wxImage source = NoisyPicture(resample.from, withAlpha, 20261216);
        const wxImage got = ResampledPicture(source, resample.to);
        const wxImage want = source.Scale(resample.to.x, resample.to.y, wxIMAGE_QUALITY_HIGH);
        ASSERT_EQ(got.GetSize(), resample.to);
        ASSERT_EQ(got.HasAlpha(), withAlpha);
        EXPECT_LE(LargestDifference(got, want), 1) << (withAlpha ? "with alpha" : "opaque");
    }
}

std::string CaseName(const testing::TestParamInfo<ResampleCase>& info)
{
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// A side of no pixels gives no picture, as the toolkit's Scale does, and no
// out-of-range access to the resampler's rows.
TEST(PictureResampleEmpty, ASideOfNoPixelsGivesNoPicture)
{
    const wxImage source = NoisyPicture({5, 5}, true, 20261216);
    for (const wxSize& to : {wxSize(0, 40), wxSize(40, 0), wxSize(0, 0)})
        EXPECT_FALSE(ResampledPicture(source, to).IsOk()) << to.x << " x " << to.y;
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureResample, testing::ValuesIn(RESAMPLE_CASES), CaseName);

} // namespace
