#pragma once

#include "picture/bmp_structure.h"
#include "picture/picture_bounds.h"
#include "picture/picture_headers.h"

#include <cstddef>
#include <string>

#include <wx/image.h>

// PNG and JPEG as rows of the kinds' table (picture_kinds.h), which the
// front end decodes with libpng and libjpeg itself, with their limits set,
// rather than through the toolkit's handlers (those keep the decoders to
// themselves). The header holds the picture's size, checked against the
// bound, and the file's length against the largest encoding of that
// picture. Decoded, transparent pixels keep their alpha, which the window
// draws over its background. A delta walk is BMP's alone.

enum class Compressed
{
    Png,
    Jpeg
};

PictureHeader ReadCompressedFileHeader(Compressed format, const unsigned char* data, std::size_t size,
                                       long long fileSize, const PictureBounds& bounds);
wxImage DecodeCompressedFile(Compressed format, const unsigned char* data, std::size_t size,
                             const PictureBounds& bounds, std::string& refusal);

// The same for one format, as the table's rows take them.
template <Compressed format>
PictureHeader ReadCompressedFileHeader(const unsigned char* data, std::size_t size, long long fileSize,
                                       const PictureBounds& bounds)
{
    return ReadCompressedFileHeader(format, data, size, fileSize, bounds);
}

template <Compressed format>
wxImage DecodeCompressedFile(const unsigned char* data, std::size_t size, const PictureBounds& bounds, RleDeltaWalk,
                             std::string& refusal)
{
    return DecodeCompressedFile(format, data, size, bounds, refusal);
}
