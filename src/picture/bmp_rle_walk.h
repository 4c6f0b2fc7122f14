#pragma once

#include "picture/bmp_header.h"

#include <cstddef>

// A colour as the picture's buffer holds it.
struct Colour
{
    unsigned char r = 0, g = 0, b = 0;
};

// The picture an RLE walk writes into: wxImage's RGB buffer, placed as the
// reader places it, and the colour table its indexes look up.
struct RleCanvas
{
    unsigned char* rgb;
    int width;
    long long height; // a magnitude
    bool bottomUp;
    const Colour* palette; // 256 entries, black past the file's table
    int colourCount;       // the file's table's entries
};

// The reader's RLE state machine, from `start` in the file `data` of `size`
// bytes, writing each pixel into the canvas once it has tested that the
// pixel lies inside the picture and its index inside the colour table (the
// rows of reader_conditions.md from 20 to 25). True when the picture's end
// is reached; false when the file ends first (the reader fails there) or a
// row refuses the file, which `refusal` then says.
bool WalkRle(const RleCanvas& canvas, bool rle4, const unsigned char* data, std::size_t size, std::size_t start,
             BmpRefusal& refusal);
