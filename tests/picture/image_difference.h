#pragma once

// How two decodes of one picture differ: the front end's BMP decoder's and
// the toolkit's reader's, compared by the picture probe and the fuzz target.

#include <string>

#include <wx/image.h>

// Empty when both failed, or both hold the same size, colours and alpha
// (or both none); else the first difference, said for a person.
inline std::string ImageDifference(const wxImage& ours, const wxImage& toolkit)
{
    if (ours.IsOk() != toolkit.IsOk())
        return ours.IsOk() ? "only the decoder gives a picture" : "only the toolkit gives a picture";
    if (!ours.IsOk())
        return {};
    const int width = ours.GetWidth();
    const int height = ours.GetHeight();
    if (width != toolkit.GetWidth() || height != toolkit.GetHeight())
        return "the decoder's picture is " + std::to_string(width) + " x " + std::to_string(height) +
               ", the toolkit's " + std::to_string(toolkit.GetWidth()) + " x " + std::to_string(toolkit.GetHeight());
    if (ours.HasAlpha() != toolkit.HasAlpha())
        return ours.HasAlpha() ? "only the decoder's picture has alpha" : "only the toolkit's picture has alpha";
    const unsigned char* ourColours = ours.GetData();
    const unsigned char* toolkitColours = toolkit.GetData();
    const unsigned char* ourAlpha = ours.HasAlpha() ? ours.GetAlpha() : nullptr;
    const unsigned char* toolkitAlpha = toolkit.HasAlpha() ? toolkit.GetAlpha() : nullptr;
    const long long pixels = static_cast<long long>(width) * height;
    for (long long pixel = 0; pixel < pixels; ++pixel)
    {
        const unsigned char* a = ourColours + 3 * pixel;
        const unsigned char* b = toolkitColours + 3 * pixel;
        const bool sameAlpha = !ourAlpha || ourAlpha[pixel] == toolkitAlpha[pixel];
        if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2] || !sameAlpha)
        {
            auto rgba = [&](const unsigned char* colour, const unsigned char* alpha) {
                return std::to_string(colour[0]) + "," + std::to_string(colour[1]) + "," +
                       std::to_string(colour[2]) + (alpha ? "," + std::to_string(alpha[pixel]) : "");
            };
            return "pixel (" + std::to_string(pixel % width) + ", " + std::to_string(pixel / width) +
                   ") is " + rgba(a, ourAlpha) + " in the decoder's picture, " + rgba(b, toolkitAlpha) +
                   " in the toolkit's";
        }
    }
    return {};
}
