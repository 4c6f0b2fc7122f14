#include "picture/bmp_rle_walk.h"

#include "picture/fuzz_controls.h"

#include <optional>

namespace
{

// The row stays within height + 255 (an int holds it): a delta adds at most
// 255 rows, and the walk stops at the first delta that takes the row past
// the picture's end. It must stop there, not merely refuse later pixels:
// the reader's own row is an int too, and the 9 million deltas that a file
// of the largest picture may hold would take it past 2^31, wrapping it back
// into the picture. The column stays below width + 255 + 255: a delta adds
// at most 255 to a column below the width (the row ends at the width), and
// a run or an absolute block is refused at its first pixel past the width.
struct RleWalk
{
    const RleCanvas& canvas;
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
    bool rle4;
    int row = 0;
    int column = 0;

    bool AtEnd() const { return at >= size; }
    bool Next(unsigned& byte)
    {
        if (AtEnd())
            return false;
        byte = data[at++];
        return true;
    }
};

// Nothing while the walk goes on; once it ends, how: the picture's end,
// the file's (row 25: the reader fails there), or refused.
enum class WalkEnd
{
    PictureEnded,
    FileEnded,
    Refused,
};
using StepOutcome = std::optional<WalkEnd>;
const StepOutcome GO_ON = std::nullopt;

StepOutcome Refuse(BmpRefusal& refusal, int row, const char* reason)
{
    refusal = {row, reason};
    return WalkEnd::Refused;
}

// In RLE4, the pixels of a run or a block take a byte's high and low
// nibbles by turns.
unsigned Nibble(unsigned byte, unsigned pixel)
{
    return pixel % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

// One pixel at the walk's place, tested first against the picture and the
// colour table; the refusal names the step's row and kind of run.
StepOutcome PutPixel(RleWalk& walk, unsigned index, int tableRow, const char* outside, const char* pastTable,
                     BmpRefusal& refusal)
{
    const RleCanvas& canvas = walk.canvas;
    if (BMP_DECODER_TESTS_THE_FILE)
    {
        if (walk.row < 0 || walk.row >= canvas.height || walk.column < 0 || walk.column >= canvas.width)
            return Refuse(refusal, tableRow, outside);
        if (static_cast<int>(index) >= canvas.colourCount)
            return Refuse(refusal, tableRow, pastTable);
    }
    const long long line = canvas.bottomUp ? canvas.height - 1 - walk.row : walk.row;
    unsigned char* at = canvas.rgb + (line * canvas.width + walk.column) * 3;
    const Colour& colour = canvas.palette[index];
    at[0] = colour.r;
    at[1] = colour.g;
    at[2] = colour.b;
    ++walk.column;
    return GO_ON;
}

// Row 20: `count` (below 256) pixels of one index, or in RLE4 of two by
// turns; the reader stops the run at the row's end itself.
StepOutcome RunStep(RleWalk& walk, unsigned count, unsigned value, BmpRefusal& refusal)
{
    for (unsigned k = 0; k < count && walk.column < walk.canvas.width; ++k)
    {
        const unsigned index = walk.rle4 ? Nibble(value, k) : value;
        if (const StepOutcome end = PutPixel(walk, index, 20, "an RLE run lies outside the picture",
                                             "an RLE run uses a colour past the colour table", refusal))
            return end;
    }
    return GO_ON;
}

// Row 21: an end of line ends the row, but not at its first column.
StepOutcome EndOfLineStep(RleWalk& walk)
{
    if (walk.column != 0)
        walk.column = walk.canvas.width;
    return GO_ON;
}

// Row 23: the reader moves with no bounds test; a column at or past the
// width ends the row.
StepOutcome DeltaStep(RleWalk& walk, BmpRefusal& refusal)
{
    unsigned across = 0;
    unsigned down = 0;
    if (!walk.Next(across))
        return WalkEnd::FileEnded;
    walk.column += static_cast<int>(across);
    if (!walk.Next(down))
        return WalkEnd::FileEnded;
    walk.row += static_cast<int>(down);
    if (RLE_DELTA_STOPS_PAST_LAST_ROW && walk.row > walk.canvas.height)
        return Refuse(refusal, 23, "an RLE delta moves past the picture's last row");
    return GO_ON;
}

// Row 24: the reader writes every one of the `count` (3 to 255) pixels,
// even past the row's end, then reads the pad byte after an odd number of
// bytes.
StepOutcome AbsoluteStep(RleWalk& walk, unsigned count, BmpRefusal& refusal)
{
    unsigned byte = 0;
    for (unsigned k = 0; k < count; ++k)
    {
        if ((!walk.rle4 || k % 2 == 0) && !walk.Next(byte))
            return WalkEnd::FileEnded;
        const unsigned index = walk.rle4 ? Nibble(byte, k) : byte;
        if (const StepOutcome end = PutPixel(walk, index, 24, "an RLE absolute run lies outside the picture",
                                             "an RLE absolute run uses a colour past the colour table", refusal))
            return end;
    }
    unsigned pad = 0;
    const unsigned bytesUsed = walk.rle4 ? (count + 1) / 2 : count;
    if (bytesUsed % 2 == 1 && !walk.Next(pad))
        return WalkEnd::FileEnded;
    return GO_ON;
}

StepOutcome RleStep(RleWalk& walk, BmpRefusal& refusal)
{
    unsigned first = 0;
    unsigned second = 0;
    if (!walk.Next(first) || !walk.Next(second))
        return WalkEnd::FileEnded;
    if (first != 0)
        return RunStep(walk, first, second, refusal);
    switch (second)
    {
    case 0: return EndOfLineStep(walk);
    case 1: return WalkEnd::PictureEnded; // row 22
    case 2: return DeltaStep(walk, refusal);
    default: return AbsoluteStep(walk, second, refusal);
    }
}

} // namespace

bool WalkRle(const RleCanvas& canvas, bool rle4, const unsigned char* data, std::size_t size, std::size_t start,
             BmpRefusal& refusal)
{
    RleWalk walk{canvas, data, size, start, rle4};
    for (walk.row = 0; walk.row < canvas.height; ++walk.row)
    {
        for (walk.column = 0; walk.column < canvas.width;)
        {
            if (const StepOutcome end = RleStep(walk, refusal))
                return *end == WalkEnd::PictureEnded;
        }
    }
    return true;
}
