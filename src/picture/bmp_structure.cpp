#include "picture/bmp_structure.h"

#include "picture/picture_bounds.h"

#include <climits>
#include <cstdint>
#include <utility>

namespace
{

// What one row of reader_conditions.md makes of the headers: on to the next
// row (Sound), the file left to the reader as it is, or refused.
struct RowOutcome
{
    BmpHeaderVerdict verdict = BmpHeaderVerdict::Sound;
    std::string reason;
};

RowOutcome NextRow()
{
    return {};
}

RowOutcome LeaveToReader()
{
    return {BmpHeaderVerdict::LeftToReader, {}};
}

RowOutcome Refuse(std::string reason)
{
    return {BmpHeaderVerdict::Refused, std::move(reason)};
}

// What the rows share: the headers as the file holds them, and what the
// rows before have bounded. Each value takes part in arithmetic only once
// it is known to lie within MAX_PICTURE_SIDE, 32 bits per pixel and 256
// colours: every product stays far inside long long.
struct Judgement
{
    const BmpHeader& header;
    unsigned long long fileSize; // any size_t fits
    long long rows = 0;          // the height's magnitude, once row 5 has taken it
    long long headerEnd = 0;     // 14 + the header's size: below 2^31 + 14
    long long paletteBytes = 0;  // at most 256 entries of 4 bytes
    long long pixelStart = 0;    // where the reader takes the pixels from, within the file
};

bool IsRle(const BmpHeader& header)
{
    return header.compression == COMPRESSION_RLE8 || header.compression == COMPRESSION_RLE4;
}

// The most pixel bytes a sensible encoder writes for the picture: each row
// padded to four bytes; in RLE, two bytes a pixel (a run of one pixel, or
// absolute blocks of three with their pad byte, cost that much), an end of
// line on every row and the end of the picture. More would only be escapes
// that write little or nothing, each of which costs the reader a read: a
// file of them at four bytes a pixel takes it twice as long as the largest
// 32-bit picture. Width and height are within MAX_PICTURE_SIDE, and the
// product of both within MAX_PICTURE_PIXELS, so the result stays below 2^26.
long long LargestPixelData(const Judgement& judgement)
{
    const long long width = judgement.header.width;
    const long long height = judgement.rows;
    if (IsRle(judgement.header))
        return RLE_BYTES_PER_PIXEL_ALLOWED * (width * height + height) + 2;
    return RowSize(width, judgement.header.bitsPerPixel) * height;
}

// Row 1: shorter headers make the reader give up on its own.
RowOutcome FileHeaderRead(Judgement& judgement)
{
    return judgement.header.fileHeaderRead ? NextRow() : LeaveToReader();
}

// Row 2: past a smaller header the reader's position in the file and its
// idea of it would part.
RowOutcome HeaderSizeKnown(Judgement& judgement)
{
    const BmpHeader& header = judgement.header;
    if (!header.coreHeader && header.headerSize < 40)
        return Refuse("the picture header is too small");
    judgement.headerEnd = 14LL + header.headerSize;
    return NextRow();
}

// Row 3: the fields are read with the reader's widths and signs; a header
// cut short the reader refuses by itself.
RowOutcome SizesRead(Judgement& judgement)
{
    return judgement.header.infoHeaderRead ? NextRow() : LeaveToReader();
}

// Row 5: a negative height is a top-down picture. INT_MIN, whose negation
// would overflow in the reader, is refused first; from here on the height
// is a magnitude.
RowOutcome PictureHasSize(Judgement& judgement)
{
    const BmpHeader& header = judgement.header;
    if (header.width <= 0 || header.height == 0 || header.height == INT_MIN)
        return Refuse("the picture has no size");
    judgement.rows = RowCount(header);
    return NextRow();
}

// Row 6: the reader ignores the planes, and would decode such a file as
// something it is not.
RowOutcome OnePlane(Judgement& judgement)
{
    return judgement.header.planes == 1 ? NextRow() : Refuse("the picture does not have exactly one plane");
}

// Row 7, its refusal: Windows' own rule for core headers.
RowOutcome CoreHeaderDepth(Judgement& judgement)
{
    const int depth = judgement.header.bitsPerPixel;
    if (judgement.header.coreHeader && depth != 1 && depth != 4 && depth != 8 && depth != 24)
        return Refuse("a core header allows only 1, 4, 8 or 24 bits per pixel");
    return NextRow();
}

// Row 15, in row 4's place: the reader allocates the whole picture before
// it reads a pixel (and, compressed, a file of a few bytes can fill it), so
// the size alone sets its cost: no larger than a screen. Only from here on
// are the sizes bounded.
RowOutcome FitsASplash(Judgement& judgement)
{
    std::string tooLarge = PictureSizeRefusal(judgement.header.width, judgement.rows);
    return tooLarge.empty() ? NextRow() : Refuse(std::move(tooLarge));
}

// Row 7, its pass: the reader refuses other depths itself.
RowOutcome DepthKnown(Judgement& judgement)
{
    const int depth = judgement.header.bitsPerPixel;
    const bool known = depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
    return known ? NextRow() : LeaveToReader();
}

// Row 8: the reader refuses an unknown compression, or one that does not
// go with the depth, itself.
RowOutcome CompressionKnown(Judgement& judgement)
{
    return CompressionFitsDepth(judgement.header.compression, judgement.header.bitsPerPixel) ? NextRow()
                                                                                             : LeaveToReader();
}

// Row 9: the reader refuses these counts itself; after it, 0 to 256.
RowOutcome ColourCountKnown(Judgement& judgement)
{
    const int count = judgement.header.colourCount;
    return count >= 0 && count <= 256 ? NextRow() : LeaveToReader();
}

// Row 10: the reader shifts a 16-bit pixel's channel left by 8 less the
// mask's width, a negative shift for a mask wider than 8 bits.
RowOutcome MasksScalable(Judgement& judgement)
{
    const BmpHeader& header = judgement.header;
    if (header.compression != COMPRESSION_BITFIELDS)
        return NextRow();
    if (!header.masksRead)
        return LeaveToReader();
    for (const std::uint32_t mask : header.masks)
    {
        if (header.bitsPerPixel == 16 && (mask > 0xFFFF || FindMaskBits(mask, header.bitsPerPixel).width > 8))
            return Refuse("a colour mask is wider than the reader can scale");
    }
    return NextRow();
}

// Rows 11 to 13: below 16 bits the table holds ColourTableEntries of 3
// (core) or 4 bytes; at 16 bits and more the table is not counted.
RowOutcome ColourTableSize(Judgement& judgement)
{
    const BmpHeader& header = judgement.header;
    if (header.bitsPerPixel < 16)
        judgement.paletteBytes = static_cast<long long>(ColourTableEntries(header)) * ColourEntrySize(header);
    return NextRow();
}

// Row 14: the reader takes the whole table, then the pixels from wherever
// it ends: an offset inside the table means the table was cut short. Both
// the offset and the table's end lie below 2^32, so does the start.
RowOutcome PixelsAfterTable(Judgement& judgement)
{
    const long long tableEnd = judgement.headerEnd + judgement.paletteBytes;
    const long long offset = judgement.header.pixelOffset;
    if (offset >= judgement.headerEnd && offset < tableEnd)
        return Refuse("the colour table is cut short by the pixel data");
    judgement.pixelStart = tableEnd < offset ? offset : tableEnd;
    if (static_cast<unsigned long long>(judgement.pixelStart) > judgement.fileSize)
        return Refuse("the pixel data starts past the end of the file");
    return NextRow();
}

// Row 27: the file is read into memory whole before its pixels are
// decoded: a file much longer than any encoding of its picture is not read
// at all, nor one whose pixels start far past its headers. Some writers pad
// the file a little. The bound is below 2^26, the table's end below 2^32 and
// at most the file's size (row 14).
RowOutcome FileNotTooLong(Judgement& judgement)
{
    const auto tableEnd = static_cast<unsigned long long>(judgement.headerEnd + judgement.paletteBytes);
    const long long largest = LargestPixelData(judgement) + BMP_PADDING_ALLOWED;
    if (judgement.fileSize - tableEnd > static_cast<unsigned long long>(largest))
        return Refuse("the file is larger than its picture can be");
    return NextRow();
}

// Row 19: uncompressed, the reader needs every row's pixels (it forgives
// only the last row's padding), and it allocates the picture before it
// finds out. At most 4096 rows of 16384 bytes past a start below 2^32.
RowOutcome RowsPresent(Judgement& judgement)
{
    const BmpHeader& header = judgement.header;
    if (IsRle(header))
        return NextRow();
    const long long rowsEnd = judgement.pixelStart + RowSize(header.width, header.bitsPerPixel) * (judgement.rows - 1) +
                              RowPixelBytes(header.width, header.bitsPerPixel);
    if (static_cast<unsigned long long>(rowsEnd) > judgement.fileSize)
        return Refuse("the file is too short for the picture's rows");
    return NextRow();
}

struct HeaderRow
{
    int number; // in reader_conditions.md
    RowOutcome (*judge)(Judgement&);
};

// The rows in the table's order, but for the two places the table's text
// explains: row 15 takes row 4's place once rows 5 to 7 have refused what
// they refuse, and row 27, the file's length, comes before row 19.
const HeaderRow HEADER_ROWS[] = {
    {1, FileHeaderRead},   {2, HeaderSizeKnown},  {3, SizesRead},         {5, PictureHasSize},
    {6, OnePlane},         {7, CoreHeaderDepth},  {15, FitsASplash},      {7, DepthKnown},
    {8, CompressionKnown}, {9, ColourCountKnown}, {10, MasksScalable},    {11, ColourTableSize},
    {14, PixelsAfterTable}, {27, FileNotTooLong}, {19, RowsPresent},
};

} // namespace

BmpJudgement JudgeBmpHeader(const BmpHeader& header, std::size_t fileSize)
{
    Judgement judgement{header, fileSize};
    BmpJudgement result;
    for (const HeaderRow& row : HEADER_ROWS)
    {
        RowOutcome outcome = row.judge(judgement);
        if (outcome.verdict == BmpHeaderVerdict::Sound)
            continue;
        result.verdict = outcome.verdict;
        if (outcome.verdict == BmpHeaderVerdict::Refused)
            result.refusal = {row.number, std::move(outcome.reason)};
        return result;
    }
    result.verdict = BmpHeaderVerdict::Sound;
    return result;
}
