#pragma once

#include "picture/bmp_structure.h"

#include <cstddef>

// The reader's `linesize`: a row's bytes padded to four (at most 16384).
long long RowSize(const BmpHeader& picture);

// The bytes of a row the reader takes as pixels; it reads the rest of the
// row's padding too, but gives up on the last row's quietly.
long long RowPixelBytes(const BmpHeader& picture);

// Walks the pixels of a file whose headers are sound the way the reader
// will: every pixel it writes must land inside the picture and every index
// inside the colour table. `data` holds the first `size` bytes of the file;
// a walk that runs out of them lets the file through, as the reader stops
// there by itself (or, uncompressed, the headers refused it already).
BmpRefusal CheckPixels(const BmpHeader& picture, const unsigned char* data, std::size_t size,
                       RleDeltaWalk deltas);
