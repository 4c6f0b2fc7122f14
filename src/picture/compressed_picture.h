#pragma once

#include "picture/picture_headers.h"

#include <cstddef>
#include <string>

#include <wx/image.h>

// PNG and JPEG as rows of the kinds' table (picture_kinds.h), which the
// front end decodes with libpng and libjpeg itself, with their limits set,
// rather than through the toolkit's handlers (those keep the decoders to
// themselves). The header holds the picture's size, checked against the
// cap, and the file's length against the largest encoding of that
// picture. Decoded, transparent pixels keep their alpha, which the window
// draws over its background.

PictureHeader ReadPngFileHeader(const unsigned char* data, std::size_t size, long long fileSize);
PictureHeader ReadJpegFileHeader(const unsigned char* data, std::size_t size, long long fileSize);

// The whole file, whose header the kind's header read has let through. A
// PNG's data chunks are held to its picture's largest encoding first.
wxImage DecodePngFile(const unsigned char* data, std::size_t size, const PictureHeader& header,
                      std::string& refusal);
wxImage DecodeJpegFile(const unsigned char* data, std::size_t size, const PictureHeader& header,
                       std::string& refusal);
