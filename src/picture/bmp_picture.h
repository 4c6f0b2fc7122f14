#pragma once

#include "picture/picture_headers.h"

#include <cstddef>
#include <string>

#include <wx/image.h>

// BMP as a row of the kinds' table (picture_kinds.h): the headers read once
// (bmp_header.h) and judged (bmp_structure.h), then the decoder
// (bmp_decoder.h), which tests each pixel it writes against them.

// The headers judged, and the file's length held to MAX_BMP_FILE_SIZE for
// headers the check cannot bound it by (ones the reader refuses by itself).
// The header read is kept in the result's `bmp` for the decoding.
PictureHeader ReadBmpFileHeader(const unsigned char* data, std::size_t size, long long fileSize);

// A file held to the largest BMP's length: what the loader asks of a file
// whose headers say nothing it can bound the file by.
PictureHeader HoldToTheLargestBmp(long long fileSize);

// The whole file, whose headers ReadBmpFileHeader has let through.
wxImage DecodeBmpFile(const unsigned char* data, std::size_t size, const PictureHeader& header,
                      std::string& refusal);

// The row of reader_conditions.md that refuses a whole file held in memory,
// headers and pixels (which takes decoding it), or row 0: what the picture
// probe and the fuzz target ask. The decoder's own failures are logged.
BmpRefusal FindBmpDamage(const unsigned char* data, std::size_t size);
