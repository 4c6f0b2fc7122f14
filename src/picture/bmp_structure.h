#pragma once

#include <cstddef>
#include <string>

// Walks a BMP file the way the toolkit's BMP reader will, without decoding
// it, and tells whether handing it to that reader is safe and affordable.
// The reader is wxBMPHandler::LoadDib and LoadBMPData in
// src/common/imagbmp.cpp of wxWidgets 3.2.2, which CMakeLists.txt insists
// on: after a toolkit upgrade, compare this walk with that reader again
// before raising the version there. The reader trusts the file: RLE runs and
// deltas that leave the picture write past its pixel buffer, and palette
// indexes past the colour table read past the table. reader_conditions.md
// lists each of the reader's conditions and where this walk mirrors it.
// Returns an empty string for a file that is safe to decode, otherwise what
// is wrong with it. A compressed file that is merely cut short counts as
// safe: the reader notices that itself. Every value read from the file is
// bounded before it takes part in arithmetic, so no file can make the walk
// itself overflow.
//
// `data` holds the first `size` bytes of a file of `fileSize` bytes: the
// headers (BMP_HEADERS_SIZE bytes) are enough to refuse a picture larger than
// a splash can be, or a file larger or shorter than its picture, before
// anything more is read; the whole file is needed for the rest.
std::string FindBmpDamage(const unsigned char* data, std::size_t size, std::size_t fileSize);

inline std::string FindBmpDamage(const unsigned char* data, std::size_t size)
{
    return FindBmpDamage(data, size, size);
}

// Headers of every kind the reader knows fit in this many leading bytes.
constexpr std::size_t BMP_HEADERS_SIZE = 14 + 124 + 16;

// The largest picture the check lets through: 4096 pixels a side and 4096 x
// 2304 in all, landscape or portrait. A splash is never larger than the
// screen it shows on; this holds the largest screens short of 8K (4K UHD,
// 3840 x 2160, and 4096 x 2304), and the measured cost of the largest
// picture allowed must stay within 2 s of the end of the wait and 512 MiB,
// which an 8K picture does not. reader_conditions.md says more,
// bench/results/picture-bound.md has the figures.
constexpr int MAX_PICTURE_SIDE = 4096;
constexpr long long MAX_PICTURE_PIXELS = 4096LL * 2304;

// No file the check lets through is longer than this: the largest picture
// with the largest headers and colour table, at 4 bytes a pixel (32 bits;
// RLE is held to less), and the padding some writers add.
constexpr long long BMP_PADDING_ALLOWED = 64 * 1024;
constexpr long long MAX_BMP_FILE_SIZE =
    static_cast<long long>(BMP_HEADERS_SIZE) + 256 * 4 + 4 * MAX_PICTURE_PIXELS + 4 * MAX_PICTURE_SIDE + 2 +
    BMP_PADDING_ALLOWED;
