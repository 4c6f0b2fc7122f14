#pragma once

#include "picture/decoded_pixels.h"
#include "picture/picture_format.h"
#include "picture/picture_headers.h"

#include <cstddef>
#include <string>

#include <wx/image.h>

// PNG and JPEG, which the front end decodes with libpng and libjpeg itself,
// with their limits set, rather than through the toolkit's handlers (those
// keep the decoders to themselves).

// The header of a PNG or JPEG file whose first `size` bytes are in `data`.
PictureHeader ReadCompressedPictureHeader(PictureFormat format, const unsigned char* data, std::size_t size,
                                          const PictureBounds& bounds);

// Decodes a whole PNG or JPEG file, its header checked first; an empty image
// and `refusal` set when it cannot be shown. Transparent pixels keep their
// alpha, which the window draws over its background.
wxImage DecodeCompressedPicture(PictureFormat format, const unsigned char* data, std::size_t size,
                                const PictureBounds& bounds, std::string& refusal);
