#pragma once

#include "picture/decoded_pixels.h"

#include <cstddef>

// Decodes a whole JPEG file held in memory with libjpeg, within the size cap.
// Returns true and fills `out` with the picture; otherwise false, with
// nothing allocated and `out->reason` saying what libjpeg refused. A
// warning (data that ends early, a damaged scan) refuses the picture too,
// since libjpeg would fill in what it could not read.
bool DecodeJpeg(const unsigned char* data, std::size_t size, DecodedPixels* out);
