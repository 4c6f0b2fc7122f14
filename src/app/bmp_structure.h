#pragma once

#include <cstddef>
#include <string>

// Walks a BMP file the way the toolkit's BMP reader will, without decoding
// it, and tells whether handing it to that reader is safe. The reader trusts
// the file: RLE runs and deltas that leave the picture write past its pixel
// buffer, and palette indexes past the colour table read past the table.
// Returns an empty string for a file that is safe to decode, otherwise what
// is wrong with it. A file that is merely cut short counts as safe: the
// reader notices that itself.
std::string FindBmpDamage(const unsigned char* data, std::size_t size);
