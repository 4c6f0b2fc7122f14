#pragma once

#include "picture/bmp_structure.h"
#include "picture/picture_bounds.h"
#include "picture/picture_headers.h"

#include <cstddef>
#include <string>

#include <wx/image.h>

// BMP as a row of the kinds' table (picture_kinds.h): the structure check
// (bmp_structure.h), then the decoder (bmp_decoder.h), which trusts what
// the file says as the toolkit's reader does. The size bound is the check's
// own rows; the delta walk is the check's.

// The headers (BMP_HEADERS_SIZE bytes) judged, and the file's length held to
// MAX_BMP_FILE_SIZE for headers the check cannot bound it by (one the reader
// refuses by itself).
PictureHeader ReadBmpFileHeader(const unsigned char* data, std::size_t size, long long fileSize,
                                const PictureBounds&);

// A file held to the largest BMP's length: what the loader asks of a file
// whose headers say nothing it can bound the file by.
PictureHeader HoldToTheLargestBmp(long long fileSize);

wxImage DecodeBmpFile(const unsigned char* data, std::size_t size, const PictureBounds&, RleDeltaWalk deltas,
                      std::string& refusal);
