#pragma once

#include <cstddef>
#include <string>

#include "picture/bmp_header.h"

// What a file says of its picture before any decoder sees it: enough to
// refuse a picture larger than a splash can be, or a file much longer than
// its picture can be, before the rest of the file is read. The kind's
// header read (picture_kinds.h) makes it, and its decoder takes it.
struct PictureHeader
{
    enum class Verdict
    {
        NeedMoreBytes, // the header lies past `size`: read up to `bytesNeeded` and ask again
        Refused,       // `refusal` says why
        Sound,         // the picture's size is within the bound
    };
    Verdict verdict = Verdict::Refused;
    std::string refusal;
    std::size_t bytesNeeded = 0;
    long long width = 0;
    long long height = 0;
    // No file of this picture is longer: the largest encoding of its pixels
    // that a real encoder writes, and the metadata allowed beside it.
    long long maxFileSize = 0;
    // PNG: no picture's compressed data (its IDAT chunks together) is
    // longer than this.
    long long maxDataSize = 0;
    // BMP: the headers as read, which its decoder reads no more.
    BmpHeader bmp;
};

// `data` holds the first `size` bytes of a PNG file: its signature and the
// header chunk (IHDR).
PictureHeader ReadPngHeader(const unsigned char* data, std::size_t size);

// `data` holds the first `size` bytes of a JPEG file: the markers up to and
// including the frame header (SOF), which sets the picture's size.
PictureHeader ReadJpegHeader(const unsigned char* data, std::size_t size);

// The refusal for a whole PNG file whose data chunks together are longer
// than its picture's largest encoding, or an empty string: read no further
// than that (png_inflated_size.h holds what the data inflates to).
std::string PngDataLengthRefusal(const PictureHeader& header, const unsigned char* data, std::size_t size);

// The refusal for a file longer than its header's picture can be, or an
// empty string.
std::string FileLengthRefusal(const PictureHeader& header, long long fileSize);
