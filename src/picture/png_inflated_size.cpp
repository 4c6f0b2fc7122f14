#include "picture/png_inflated_size.h"

#include "picture/png_chunks.h"

#include <cstring>

#include <zlib.h>

namespace
{

constexpr uInt SCRATCH_SIZE = 64 * 1024;

long long FilteredRowsSize(long long columns, long long rows, int bitsPerPixel)
{
    if (columns <= 0 || rows <= 0)
        return 0;
    return rows * (1 + (columns * bitsPerPixel + 7) / 8);
}

struct InflateCount
{
    long long produced = 0;
    bool ended = false; // the stream's end, damage, or past the limit
};

// Feeds one chunk's data to the stream; stops once more than `limit` bytes
// have come out.
void InflateChunk(z_stream& stream, const unsigned char* chunkData, uInt length, long long limit,
                  unsigned char* scratch, InflateCount& count)
{
    stream.next_in = const_cast<Bytef*>(chunkData);
    stream.avail_in = length;
    while (stream.avail_in > 0 && !count.ended)
    {
        stream.next_out = scratch;
        stream.avail_out = SCRATCH_SIZE;
        const int status = inflate(&stream, Z_NO_FLUSH);
        count.produced += SCRATCH_SIZE - stream.avail_out;
        count.ended = status != Z_OK || count.produced > limit;
    }
}

} // namespace

long long PngFilteredSize(long long width, long long height, int bitsPerPixel, bool interlaced)
{
    if (!interlaced)
        return FilteredRowsSize(width, height, bitsPerPixel);
    // Adam7: each pass's first column and row, and its steps.
    struct Pass
    {
        int column, columnStep, row, rowStep;
    };
    constexpr Pass passes[] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                               {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
    long long size = 0;
    for (const Pass& pass : passes)
        size += FilteredRowsSize((width - pass.column + pass.columnStep - 1) / pass.columnStep,
                                 (height - pass.row + pass.rowStep - 1) / pass.rowStep, bitsPerPixel);
    return size;
}

bool PngDataInflatesPast(const unsigned char* data, std::size_t size, long long limit)
{
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit(&stream) != Z_OK)
        return false;
    unsigned char scratch[SCRATCH_SIZE];
    InflateCount count;
    // A chunk running past the file's end is cut at it (libpng refuses the
    // file for that); held lengths are below 2^32, as uInt takes them.
    ForEachPngDataChunk(data, size, [&](const unsigned char* chunkData, long long, long long heldLength) {
        InflateChunk(stream, chunkData, static_cast<uInt>(heldLength), limit, scratch, count);
        return !count.ended;
    });
    inflateEnd(&stream);
    return count.produced > limit;
}
