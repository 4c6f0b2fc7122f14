#pragma once

#include "picture/decoded_pixels.h"

#include <cstddef>

// Decodes a whole PNG file held in memory with libpng, within the size cap.
// Returns true and fills `out` with the picture; otherwise false, with
// nothing allocated and `out->reason` saying what libpng refused. Every
// error libpng raises, a checksum, a file that ends early, data past the
// picture, ends here as a refusal, never as a partly decoded picture.
bool DecodePng(const unsigned char* data, std::size_t size, DecodedPixels* out);
