#include "picture/bmp_structure.h"

#include "picture/bmp_pixels.h"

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

// What the rows share: the fields as the file holds them, and the picture
// as far as the rows before have bounded it.
struct Judgement
{
    const BmpFields& fields;
    unsigned long long fileSize; // any size_t fits
    RleDeltaWalk deltas;
    BmpHeader picture;
    long long headerEnd = 0;    // 14 + the header's size: below 2^31 + 14
    long long paletteBytes = 0; // at most 256 entries of 4 bytes
};

// Width of a colour mask as the reader measures it: highest set bit minus
// lowest set bit plus one, looking only at the pixel's own bits.
int MaskSpan(std::uint32_t mask, int bitsPerPixel)
{
    int lowest = -1;
    int highest = -1;
    for (int bit = 0; bit < bitsPerPixel; ++bit)
    {
        if (mask & (std::uint32_t(1) << bit))
        {
            if (lowest < 0)
                lowest = bit;
            highest = bit;
        }
    }
    return lowest < 0 ? 0 : highest - lowest + 1;
}

bool IsRle(const BmpHeader& picture)
{
    return picture.compression == COMPRESSION_RLE8 || picture.compression == COMPRESSION_RLE4;
}

// The most pixel bytes a sensible encoder writes for the picture: each row
// padded to four bytes; in RLE, two bytes a pixel (a run of one pixel, or
// absolute blocks of three with their pad byte, cost that much), an end of
// line on every row and the end of the picture. More would only be escapes
// that write little or nothing, each of which costs the reader a read: a
// file of them at four bytes a pixel takes it twice as long as the largest
// 32-bit picture. The fuzz control's unbounded delta walk needs the four, or
// no file reaches the overflow it must stop on. Width and height are within
// MAX_PICTURE_SIDE, and the product of both within MAX_PICTURE_PIXELS, so
// the result stays below 2^26.
long long LargestPixelData(const BmpHeader& picture, RleDeltaWalk deltas)
{
    const long long width = picture.width;
    const long long height = picture.height;
    const long long rleBytesPerPixel = deltas == RleDeltaWalk::StopPastLastRow ? 2 : 4;
    if (IsRle(picture))
        return rleBytesPerPixel * (width * height + height) + 2;
    return RowSize(picture) * height;
}

// Row 1: shorter headers make the reader give up on its own.
RowOutcome FileHeaderRead(Judgement& judgement)
{
    return judgement.fields.fileHeaderRead ? NextRow() : LeaveToReader();
}

// Row 2: past a smaller header the reader's position in the file and its
// idea of it would part.
RowOutcome HeaderSizeKnown(Judgement& judgement)
{
    const BmpFields& fields = judgement.fields;
    if (!fields.coreHeader && fields.headerSize < 40)
        return Refuse("the picture header is too small");
    judgement.headerEnd = 14LL + fields.headerSize;
    return NextRow();
}

// Row 3: the fields are read with the reader's widths and signs; a header
// cut short the reader refuses by itself.
RowOutcome SizesRead(Judgement& judgement)
{
    const BmpFields& fields = judgement.fields;
    if (!fields.infoHeaderRead)
        return LeaveToReader();
    BmpHeader& picture = judgement.picture;
    picture.coreHeader = fields.coreHeader;
    picture.width = fields.width;
    picture.height = fields.height;
    picture.bitsPerPixel = fields.bitsPerPixel;
    picture.compression = fields.compression;
    picture.colourCount = fields.colourCount;
    return NextRow();
}

// Row 5: a negative height is a top-down picture. INT_MIN, whose negation
// would overflow, is refused first; from here on the height is a magnitude.
RowOutcome PictureHasSize(Judgement& judgement)
{
    BmpHeader& picture = judgement.picture;
    if (picture.width <= 0 || picture.height == 0 || picture.height == INT_MIN)
        return Refuse("the picture has no size");
    if (picture.height < 0)
        picture.height = -picture.height;
    return NextRow();
}

// Row 6: the reader ignores the planes, and would decode such a file as
// something it is not.
RowOutcome OnePlane(Judgement& judgement)
{
    return judgement.fields.planes == 1 ? NextRow() : Refuse("the picture does not have exactly one plane");
}

// Row 7, its refusal: Windows' own rule for core headers.
RowOutcome CoreHeaderDepth(Judgement& judgement)
{
    const int depth = judgement.picture.bitsPerPixel;
    if (judgement.picture.coreHeader && depth != 1 && depth != 4 && depth != 8 && depth != 24)
        return Refuse("a core header allows only 1, 4, 8 or 24 bits per pixel");
    return NextRow();
}

// Row 15, in row 4's place: the reader allocates the whole picture before
// it reads a pixel (and, compressed, a file of a few bytes can fill it), so
// the size alone sets its cost: no larger than a screen. The product is
// taken in long long, where two values below 2^31 cannot overflow; only
// from here on are the sizes bounded.
RowOutcome FitsASplash(Judgement& judgement)
{
    const BmpHeader& picture = judgement.picture;
    if (picture.width <= MAX_PICTURE_SIDE && picture.height <= MAX_PICTURE_SIDE &&
        static_cast<long long>(picture.width) * picture.height <= MAX_PICTURE_PIXELS)
        return NextRow();
    return Refuse("the picture is " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                  " pixels, larger than a splash can be (at most " + BoundInWords(SplashPictureBounds()) +
                  "): scale it down");
}

// Row 7, its pass: the reader refuses other depths itself.
RowOutcome DepthKnown(Judgement& judgement)
{
    const int depth = judgement.picture.bitsPerPixel;
    const bool known = depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
    return known ? NextRow() : LeaveToReader();
}

// Row 8: the reader refuses an unknown compression, or one that does not
// go with the depth, itself.
RowOutcome CompressionFitsDepth(Judgement& judgement)
{
    const int depth = judgement.picture.bitsPerPixel;
    switch (judgement.picture.compression)
    {
    case COMPRESSION_NONE: return NextRow();
    case COMPRESSION_RLE8: return depth == 8 ? NextRow() : LeaveToReader();
    case COMPRESSION_RLE4: return depth == 4 ? NextRow() : LeaveToReader();
    case COMPRESSION_BITFIELDS: return depth == 16 || depth == 32 ? NextRow() : LeaveToReader();
    default: return LeaveToReader();
    }
}

// Row 9: the reader refuses these counts itself; after it, 0 to 256.
RowOutcome ColourCountKnown(Judgement& judgement)
{
    const int count = judgement.picture.colourCount;
    return count >= 0 && count <= 256 ? NextRow() : LeaveToReader();
}

// Row 10: the reader shifts a 16-bit pixel's channel left by 8 less the
// mask's width, a negative shift for a mask wider than 8 bits.
RowOutcome MasksScalable(Judgement& judgement)
{
    const BmpHeader& picture = judgement.picture;
    if (picture.compression != COMPRESSION_BITFIELDS)
        return NextRow();
    if (!judgement.fields.masksRead)
        return LeaveToReader();
    for (const std::uint32_t mask : judgement.fields.masks)
    {
        if (picture.bitsPerPixel == 16 && (mask > 0xFFFF || MaskSpan(mask, picture.bitsPerPixel) > 8))
            return Refuse("a colour mask is wider than the reader can scale");
    }
    return NextRow();
}

// Rows 11 to 13: below 16 bits, a count of 0 means every colour the depth
// can index (1, 4 or 8 bits: at most 256), and the table holds that many entries of 3 (core) or 4 bytes;
// at 16 bits and more the table is not counted.
RowOutcome ColourTableSize(Judgement& judgement)
{
    BmpHeader& picture = judgement.picture;
    if (picture.bitsPerPixel >= 16)
        return NextRow();
    if (picture.colourCount == 0)
        picture.colourCount = 1 << picture.bitsPerPixel;
    judgement.paletteBytes = static_cast<long long>(picture.colourCount) * (picture.coreHeader ? 3 : 4);
    return NextRow();
}

// Row 14: the reader takes the whole table, then the pixels from wherever
// it ends: an offset inside the table means the table was cut short. Both
// the offset and the table's end lie below 2^32, so does the start.
RowOutcome PixelsAfterTable(Judgement& judgement)
{
    const long long tableEnd = judgement.headerEnd + judgement.paletteBytes;
    const long long offset = judgement.fields.pixelOffset;
    if (offset >= judgement.headerEnd && offset < tableEnd)
        return Refuse("the colour table is cut short by the pixel data");
    judgement.picture.pixelStart = tableEnd < offset ? offset : tableEnd;
    if (static_cast<unsigned long long>(judgement.picture.pixelStart) > judgement.fileSize)
        return Refuse("the pixel data starts past the end of the file");
    return NextRow();
}

// Row 27: the file is read into memory whole before its pixels are
// checked: a file much longer than any encoding of its picture is not read
// at all, nor one whose pixels start far past its headers. Some writers pad
// the file a little. The bound is below 2^26, the table's end below 2^32 and
// at most the file's size (row 14).
RowOutcome FileNotTooLong(Judgement& judgement)
{
    const auto tableEnd = static_cast<unsigned long long>(judgement.headerEnd + judgement.paletteBytes);
    const long long largest = LargestPixelData(judgement.picture, judgement.deltas) + BMP_PADDING_ALLOWED;
    if (judgement.fileSize - tableEnd > static_cast<unsigned long long>(largest))
        return Refuse("the file is larger than its picture can be");
    return NextRow();
}

// Row 19: uncompressed, the reader needs every row's pixels (it forgives
// only the last row's padding), and it allocates the picture before it
// finds out. At most 4096 rows of 16384 bytes past a start below 2^32.
RowOutcome RowsPresent(Judgement& judgement)
{
    const BmpHeader& picture = judgement.picture;
    if (IsRle(picture))
        return NextRow();
    const long long rowsEnd = picture.pixelStart + RowSize(picture) * (picture.height - 1) + RowPixelBytes(picture);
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
    {1, FileHeaderRead},     {2, HeaderSizeKnown},       {3, SizesRead},         {5, PictureHasSize},
    {6, OnePlane},           {7, CoreHeaderDepth},       {15, FitsASplash},      {7, DepthKnown},
    {8, CompressionFitsDepth}, {9, ColourCountKnown},    {10, MasksScalable},    {11, ColourTableSize},
    {14, PixelsAfterTable},  {27, FileNotTooLong},       {19, RowsPresent},
};

} // namespace

BmpHeaderResult JudgeBmpHeader(const BmpFields& fields, std::size_t fileSize, RleDeltaWalk deltas)
{
    Judgement judgement{fields, fileSize, deltas, {}};
    BmpHeaderResult result;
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
    result.header = judgement.picture;
    return result;
}

BmpRefusal FindBmpDamage(const unsigned char* data, std::size_t size, std::size_t fileSize, RleDeltaWalk deltas)
{
    const BmpHeaderResult headers = JudgeBmpHeader(DecodeBmpFields(data, size), fileSize, deltas);
    if (headers.verdict != BmpHeaderVerdict::Sound)
        return headers.refusal;
    return CheckPixels(headers.header, data, size, deltas);
}
