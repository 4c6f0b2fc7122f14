#include "picture/bmp_pixels.h"

#include <optional>

namespace
{

class ByteReader
{
public:
    ByteReader(const unsigned char* data, std::size_t size, std::size_t position)
        : m_data(data), m_size(size), m_position(position)
    {
    }

    bool AtEnd() const { return m_position >= m_size; }
    unsigned Next() { return AtEnd() ? 0 : m_data[m_position++]; }

private:
    const unsigned char* m_data;
    std::size_t m_size;
    std::size_t m_position;
};

BmpRefusal Refuse(int row, const char* reason)
{
    return {row, reason};
}

// Rows 16 to 18, by depth: 1, 4 or 8 bits a pixel, each index tested against
// the colour count itself. Rows and columns stay below the sides, so ints.
BmpRefusal CheckPaletteIndexes(const BmpHeader& picture, ByteReader bytes)
{
    const int depth = picture.bitsPerPixel;
    const int row = depth == 1 ? 16 : depth == 4 ? 17 : 18;
    const int pixelsPerByte = 8 / depth;
    const long long usedBytes = (static_cast<long long>(picture.width) + pixelsPerByte - 1) / pixelsPerByte;
    const long long rowSize = RowSize(picture);
    const unsigned mask = (1u << depth) - 1;

    for (int line = 0; line < picture.height; ++line)
    {
        int column = 0;
        for (long long byteInRow = 0; byteInRow < rowSize; ++byteInRow)
        {
            if (bytes.AtEnd())
                return {};
            const unsigned byte = bytes.Next();
            // Row 19: indexes in the padding are not pixels.
            if (byteInRow >= usedBytes)
                continue;
            for (int shift = 8 - depth; shift >= 0 && column < picture.width; shift -= depth, ++column)
            {
                if (static_cast<int>((byte >> shift) & mask) >= picture.colourCount)
                    return Refuse(row, "a pixel uses a colour past the colour table");
            }
        }
    }
    return {};
}

// The reader's RLE state machine, replayed. The row stays within height +
// 255 (an int holds it): a delta adds at most 255 rows, and the walk stops
// at the first delta that takes the row past the picture's end. It must
// stop there, not merely refuse later pixels: the reader's own row is an int
// too, and the 9 million deltas that a file of the largest picture may hold
// would take both past 2^31, wrapping the reader's back into the picture.
// The column stays below width + 255 + 255: a delta adds at most 255 to a
// column below the width (the row ends at the width), and a run or an
// absolute block is refused at its first pixel past the width. Only the
// fuzz control's RleDeltaWalk::Unbounded lets the row grow on, to the
// overflow that control must stop on.
struct RleWalk
{
    const BmpHeader& picture;
    ByteReader bytes;
    RleDeltaWalk deltas;
    bool rle4 = picture.compression == COMPRESSION_RLE4;
    int row = 0;
    int column = 0;

    bool PixelFits() const { return row >= 0 && row < picture.height && column >= 0 && column < picture.width; }
    bool IndexFits(unsigned index) const { return static_cast<int>(index) < picture.colourCount; }
};

// Nothing while the walk goes on; once it ends, how: refused, or let
// through (row 0) at the picture's end or the file's (row 25: the reader
// stops there by itself).
using StepOutcome = std::optional<BmpRefusal>;
const StepOutcome GO_ON = std::nullopt;
const StepOutcome LET_THROUGH = BmpRefusal{};

// In RLE4, the pixels of a run or a block take a byte's high and low
// nibbles by turns.
unsigned Nibble(unsigned byte, unsigned pixel)
{
    return pixel % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

// Row 20: `count` (below 256) pixels of one index, or in RLE4 of two by
// turns; the reader stops the run at the row's end itself.
StepOutcome RunStep(RleWalk& walk, unsigned count, unsigned value)
{
    for (unsigned k = 0; k < count && walk.column < walk.picture.width; ++k, ++walk.column)
    {
        const unsigned index = walk.rle4 ? Nibble(value, k) : value;
        if (!walk.PixelFits())
            return Refuse(20, "an RLE run lies outside the picture");
        if (!walk.IndexFits(index))
            return Refuse(20, "an RLE run uses a colour past the colour table");
    }
    return GO_ON;
}

// Row 21: an end of line ends the row, but not at its first column.
StepOutcome EndOfLineStep(RleWalk& walk)
{
    if (walk.column != 0)
        walk.column = walk.picture.width;
    return GO_ON;
}

// Row 23: the reader moves with no bounds test; a column at or past the
// width ends the row.
StepOutcome DeltaStep(RleWalk& walk)
{
    if (walk.bytes.AtEnd())
        return LET_THROUGH;
    walk.column += static_cast<int>(walk.bytes.Next());
    if (walk.bytes.AtEnd())
        return LET_THROUGH;
    walk.row += static_cast<int>(walk.bytes.Next());
    if (walk.deltas == RleDeltaWalk::StopPastLastRow && walk.row > walk.picture.height)
        return Refuse(23, "an RLE delta moves past the picture's last row");
    return GO_ON;
}

// Row 24: the reader writes every one of the `count` (3 to 255) pixels,
// even past the row's end, then skips the pad byte after an odd number of
// bytes.
StepOutcome AbsoluteStep(RleWalk& walk, unsigned count)
{
    unsigned byte = 0;
    for (unsigned k = 0; k < count; ++k, ++walk.column)
    {
        if (!walk.rle4 || k % 2 == 0)
        {
            if (walk.bytes.AtEnd())
                return LET_THROUGH;
            byte = walk.bytes.Next();
        }
        const unsigned index = walk.rle4 ? Nibble(byte, k) : byte;
        if (!walk.PixelFits())
            return Refuse(24, "an RLE absolute run lies outside the picture");
        if (!walk.IndexFits(index))
            return Refuse(24, "an RLE absolute run uses a colour past the colour table");
    }
    const unsigned bytesUsed = walk.rle4 ? (count + 1) / 2 : count;
    if (bytesUsed % 2 == 1)
        walk.bytes.Next();
    return GO_ON;
}

StepOutcome RleStep(RleWalk& walk)
{
    if (walk.bytes.AtEnd())
        return LET_THROUGH;
    const unsigned first = walk.bytes.Next();
    if (walk.bytes.AtEnd())
        return LET_THROUGH;
    const unsigned second = walk.bytes.Next();
    if (first != 0)
        return RunStep(walk, first, second);
    switch (second)
    {
    case 0: return EndOfLineStep(walk);
    case 1: return LET_THROUGH; // row 22: the end of the picture
    case 2: return DeltaStep(walk);
    default: return AbsoluteStep(walk, second);
    }
}

BmpRefusal CheckRle(const BmpHeader& picture, ByteReader bytes, RleDeltaWalk deltas)
{
    RleWalk walk{picture, bytes, deltas};
    for (walk.row = 0; walk.row < picture.height; ++walk.row)
    {
        for (walk.column = 0; walk.column < picture.width;)
        {
            if (const StepOutcome end = RleStep(walk))
                return *end;
        }
    }
    return {};
}

} // namespace

long long RowSize(const BmpHeader& picture)
{
    return ((static_cast<long long>(picture.width) * picture.bitsPerPixel + 31) / 32) * 4;
}

long long RowPixelBytes(const BmpHeader& picture)
{
    return (static_cast<long long>(picture.width) * picture.bitsPerPixel + 7) / 8;
}

BmpRefusal CheckPixels(const BmpHeader& picture, const unsigned char* data, std::size_t size, RleDeltaWalk deltas)
{
    // Row 13: at 16 bits and more the pixels index no colour table.
    if (picture.bitsPerPixel >= 16)
        return {};
    const ByteReader pixels(data, size, static_cast<std::size_t>(picture.pixelStart));
    if (picture.compression == COMPRESSION_RLE8 || picture.compression == COMPRESSION_RLE4)
        return CheckRle(picture, pixels, deltas);
    return CheckPaletteIndexes(picture, pixels);
}
