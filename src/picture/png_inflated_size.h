#pragma once

#include <cstddef>

// The length of a PNG picture's filtered rows: what its data inflates to.
// An interlaced picture's seven passes each add a filter byte to each of
// their rows. The sides must be within a splash's bound.
long long PngFilteredSize(long long width, long long height, int bitsPerPixel, bool interlaced);

// Whether the data chunks of the whole PNG file `data` inflate to more than
// `limit` bytes. libpng inflates every byte of data past the picture's last
// row before it calls it too much, so a zlib bomb inside the data's bound
// (over a thousand times its length) would cost minutes; this inflates no
// more than `limit` + 1 bytes, into a small scratch buffer. Damaged data
// answers false: libpng then names the damage.
bool PngDataInflatesPast(const unsigned char* data, std::size_t size, long long limit);
