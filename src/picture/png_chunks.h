#pragma once

#include "picture/byte_order.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

constexpr std::size_t PNG_SIGNATURE_SIZE = 8;

// Walks a whole PNG file's data chunks (IDAT), in order, up to its end
// chunk: `visit(chunkData, statedLength, heldLength)` gets each one's data,
// its length as the chunk states it and how much of that the file holds (less
// when the file ends inside the chunk), and returns false to stop the walk.
// Chunk lengths are below 2^32 and the offset stays within the file, so no
// sum here can overflow long long.
template <typename Visit>
void ForEachPngDataChunk(const unsigned char* data, std::size_t size, Visit visit)
{
    const long long end = static_cast<long long>(size);
    for (long long offset = PNG_SIGNATURE_SIZE; offset + 8 <= end;)
    {
        const unsigned char* chunk = data + offset;
        const long long length = BigEndian(chunk, 4);
        if (std::memcmp(chunk + 4, "IEND", 4) == 0)
            return;
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0 && !visit(chunk + 8, length, std::min(length, end - (offset + 8))))
            return;
        offset += 12 + length;
    }
}
