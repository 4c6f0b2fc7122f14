#pragma once

#include <cstddef>
#include <string>

// Walks a BMP file the way the toolkit's BMP reader will, without decoding
// it, and tells whether handing it to that reader is safe. The reader is
// wxBMPHandler::LoadDib and LoadBMPData in src/common/imagbmp.cpp of
// wxWidgets 3.2.2, which CMakeLists.txt insists on: after a toolkit upgrade,
// compare this walk with that reader again before raising the version there.
// The reader trusts the file: RLE runs and deltas that leave the picture
// write past its pixel buffer, and palette indexes past the colour table
// read past the table. reader_conditions.md lists each of the reader's
// conditions and where this walk mirrors it.
// Returns an empty string for a file that is safe to decode, otherwise what
// is wrong with it. A file that is merely cut short counts as safe: the
// reader notices that itself.
//
// `data` holds the first `size` bytes of a file of `fileSize` bytes: the whole
// file for pictures with a colour table, the headers alone will do for the
// others (BmpNeedsWholeFile tells which from the first bytes).
std::string FindBmpDamage(const unsigned char* data, std::size_t size, std::size_t fileSize);

inline std::string FindBmpDamage(const unsigned char* data, std::size_t size)
{
    return FindBmpDamage(data, size, size);
}

// Headers of every kind the reader knows fit in this many leading bytes.
constexpr std::size_t BMP_HEADERS_SIZE = 14 + 124 + 16;

// False only for pictures without a colour table (16 bits per pixel or
// more), whose check needs nothing past their headers.
bool BmpNeedsWholeFile(const unsigned char* start, std::size_t size);
