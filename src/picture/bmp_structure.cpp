#include "picture/bmp_structure.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace
{

// The file's compression field. Not the system's BI_* names: <wingdi.h>
// defines those as macros.
constexpr int COMPRESSION_NONE = 0;
constexpr int COMPRESSION_RLE8 = 1;
constexpr int COMPRESSION_RLE4 = 2;
constexpr int COMPRESSION_BITFIELDS = 3;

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

// The bytes are promoted to int before the shifts: the highest is shifted
// as unsigned, since byte << 24 may not fit an int.
std::uint32_t ReadU32(const unsigned char* at)
{
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

// Conversion to a signed type wraps modulo 2^32 in every compiler the
// program is built with (and by definition since C++20): no overflow.
int ReadI32(const unsigned char* at)
{
    return static_cast<std::int32_t>(ReadU32(at));
}

int ReadI16(const unsigned char* at)
{
    return static_cast<std::int16_t>(at[0] | (at[1] << 8));
}

int ReadU16(const unsigned char* at)
{
    return at[0] | (at[1] << 8);
}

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

// The walk's row, as the reader counts it. A delta adds up to 255 rows, and
// the walk stops at the first delta that takes the row past the picture's
// end, so the row never exceeds height + 255: an int holds it. The walk must
// stop there, not merely refuse later pixels: the reader's own row is an int
// too, and the 9 million deltas that a file of the largest picture may hold
// would take both past 2^31, wrapping the reader's back into the picture.
// BMP_CHECK_UNBOUNDED_DELTAS brings back the walk that did not stop, and the
// four bytes a pixel an RLE file could hold then (LargestPixelData), without
// which no file reaches the overflow: for the fuzzer's positive control only
// (tests/CMakeLists.txt). Never in the program.
#ifndef BMP_CHECK_UNBOUNDED_DELTAS
constexpr bool STOP_AT_DELTA_PAST_END = true;
constexpr long long RLE_BYTES_PER_PIXEL = 2;
#else
constexpr bool STOP_AT_DELTA_PAST_END = false;
constexpr long long RLE_BYTES_PER_PIXEL = 4;
#endif

// Replays the reader's RLE state machine; every pixel it would write must
// land inside the picture and every index inside the colour table. The
// column stays below width + 255 + 255: a delta adds at most 255 to a column
// below the width (the row ends at the width), and a run or an absolute
// block is refused at its first pixel past the width.
std::string CheckRle(const BmpHeader& picture, ByteReader bytes)
{
    const bool rle4 = picture.compression == COMPRESSION_RLE4;
    const auto pixelFits = [&](int row, int column) {
        return row >= 0 && row < picture.height && column >= 0 && column < picture.width;
    };

    for (int row = 0; row < picture.height; ++row)
    {
        for (int column = 0; column < picture.width;)
        {
            if (bytes.AtEnd())
                return {};
            const unsigned first = bytes.Next();
            if (bytes.AtEnd())
                return {};
            const unsigned second = bytes.Next();

            if (first != 0)
            {
                // A run: the reader stops it at the row's end itself.
                for (unsigned k = 0; k < first && column < picture.width; ++k, ++column)
                {
                    const unsigned index = rle4 ? (k % 2 == 0 ? second >> 4 : second & 0x0F) : second;
                    if (!pixelFits(row, column))
                        return "an RLE run lies outside the picture";
                    if (static_cast<int>(index) >= picture.colourCount)
                        return "an RLE run uses a colour past the colour table";
                }
            }
            else if (second == 0)
            {
                if (column != 0)
                    column = picture.width;
            }
            else if (second == 1)
            {
                return {};
            }
            else if (second == 2)
            {
                if (bytes.AtEnd())
                    return {};
                column += static_cast<int>(bytes.Next());
                if (bytes.AtEnd())
                    return {};
                row += static_cast<int>(bytes.Next());
                if (STOP_AT_DELTA_PAST_END && row > picture.height)
                    return "an RLE delta moves past the picture's last row";
            }
            else
            {
                // Absolute mode: the reader writes every pixel of it, even
                // past the row's end.
                unsigned pair = 0;
                for (unsigned k = 0; k < second; ++k, ++column)
                {
                    unsigned index;
                    if (rle4)
                    {
                        if (k % 2 == 0)
                        {
                            if (bytes.AtEnd())
                                return {};
                            pair = bytes.Next();
                        }
                        index = k % 2 == 0 ? pair >> 4 : pair & 0x0F;
                    }
                    else
                    {
                        if (bytes.AtEnd())
                            return {};
                        index = bytes.Next();
                    }
                    if (!pixelFits(row, column))
                        return "an RLE absolute run lies outside the picture";
                    if (static_cast<int>(index) >= picture.colourCount)
                        return "an RLE absolute run uses a colour past the colour table";
                }
                const unsigned bytesUsed = rle4 ? (second + 1) / 2 : second;
                if (bytesUsed % 2 == 1)
                    bytes.Next();
            }
        }
    }
    return {};
}

// The reader's `linesize`: a row's bytes padded to four (at most 16384).
long long RowSize(const BmpHeader& picture)
{
    return ((static_cast<long long>(picture.width) * picture.bitsPerPixel + 31) / 32) * 4;
}

// The bytes of a row the reader takes as pixels; it reads the rest of the
// row's padding too, but gives up on the last row's quietly.
long long RowPixelBytes(const BmpHeader& picture)
{
    return (static_cast<long long>(picture.width) * picture.bitsPerPixel + 7) / 8;
}

// The most pixel bytes a sensible encoder writes for the picture: each row
// padded to four bytes; in RLE, two bytes a pixel (a run of one pixel, or
// absolute blocks of three with their pad byte, cost that much), an end of
// line on every row and the end of the picture. More would only be escapes
// that write little or nothing, each of which costs the reader a read: a
// file of them at four bytes a pixel takes it twice as long as the largest
// 32-bit picture. Width and height are within MAX_PICTURE_SIDE, and the
// product of both within MAX_PICTURE_PIXELS, so the result stays below 2^26.
long long LargestPixelData(const BmpHeader& picture)
{
    const long long width = picture.width;
    const long long height = picture.height;
    if (picture.compression == COMPRESSION_RLE8 || picture.compression == COMPRESSION_RLE4)
        return RLE_BYTES_PER_PIXEL * (width * height + height) + 2;
    return RowSize(picture) * height;
}

std::string CheckPaletteIndexes(const BmpHeader& picture, ByteReader bytes)
{
    const int pixelsPerByte = 8 / picture.bitsPerPixel;
    const long long usedBytes = (static_cast<long long>(picture.width) + pixelsPerByte - 1) / pixelsPerByte;
    const long long rowSize = RowSize(picture);
    const unsigned mask = (1u << picture.bitsPerPixel) - 1;

    for (int row = 0; row < picture.height; ++row)
    {
        int column = 0;
        for (long long byteInRow = 0; byteInRow < rowSize; ++byteInRow)
        {
            if (bytes.AtEnd())
                return {};
            const unsigned byte = bytes.Next();
            if (byteInRow >= usedBytes)
                continue;
            for (int shift = 8 - picture.bitsPerPixel; shift >= 0 && column < picture.width;
                 shift -= picture.bitsPerPixel, ++column)
            {
                if (static_cast<int>((byte >> shift) & mask) >= picture.colourCount)
                    return "a pixel uses a colour past the colour table";
            }
        }
    }
    return {};
}

} // namespace

BmpHeaderResult ParseBmpHeader(const unsigned char* data, std::size_t size, std::size_t fileSize)
{
    BmpHeaderResult result;
    const auto refuse = [&result](std::string why) {
        result.verdict = BmpHeaderVerdict::Refused;
        result.refusal = std::move(why);
        return result;
    };
    BmpHeader& picture = result.header;

    // #1: shorter headers make the reader give up on its own.
    if (size < 18 || data[0] != 'B' || data[1] != 'M')
        return result;
    const long long pixelOffset = ReadI32(data + 10);
    const int headerSize = ReadI32(data + 14);
    picture.coreHeader = headerSize == 12;
    const bool coreHeader = picture.coreHeader;
    // #3: the reader reads 40 bytes of any header but the core one, whatever
    // its size says.
    const bool headerRead = size >= 14 + static_cast<std::size_t>(coreHeader ? 12 : 40);
    const unsigned char* header = data + 14;
    int planes = 0;
    if (headerRead)
    {
        picture.width = coreHeader ? ReadI16(header + 4) : ReadI32(header + 4);
        picture.height = coreHeader ? ReadI16(header + 6) : ReadI32(header + 8);
        planes = ReadU16(header + (coreHeader ? 8 : 12));
        picture.bitsPerPixel = ReadU16(header + (coreHeader ? 10 : 14));
        picture.compression = coreHeader ? COMPRESSION_NONE : ReadI32(header + 16);
        picture.colourCount = coreHeader ? 0 : ReadI32(header + 32);
        // Magnitudes of at most 2^31 each (INT_MIN's included), taken in
        // long long: the product is at most 2^62.
        result.claimedPixels = std::llabs(static_cast<long long>(picture.width)) *
                               std::llabs(static_cast<long long>(picture.height));
    }

    // #2: past a smaller header the reader's position in the file and its
    // idea of it would part.
    if (!coreHeader && headerSize < 40)
        return refuse("the picture header is too small");
    if (!headerRead)
        return result;

    // #5
    if (picture.width <= 0 || picture.height == 0 || picture.height == INT_MIN)
        return refuse("the picture has no size");
    // #6: the reader ignores both, and would decode such a file as something
    // it is not.
    if (planes != 1)
        return refuse("the picture does not have exactly one plane");
    // #7, Windows' own rule for core headers.
    if (coreHeader && picture.bitsPerPixel != 1 && picture.bitsPerPixel != 4 && picture.bitsPerPixel != 8 &&
        picture.bitsPerPixel != 24)
        return refuse("a core header allows only 1, 4, 8 or 24 bits per pixel");
    // #5: a negative height is a top-down picture; INT_MIN, whose negation
    // would overflow, is refused above. Only from here on are the sizes
    // bounded.
    if (picture.height < 0)
        picture.height = -picture.height;
    // #4 and #15: the reader allocates the whole picture before it reads a
    // pixel (and, compressed, a file of a few bytes can fill it), so the size
    // alone sets its cost: no larger than a screen. The product is taken in
    // long long, where two values below 2^31 cannot overflow.
    if (picture.width > MAX_PICTURE_SIDE || picture.height > MAX_PICTURE_SIDE ||
        static_cast<long long>(picture.width) * picture.height > MAX_PICTURE_PIXELS)
        return refuse("the picture is " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                      " pixels, larger than a splash can be (at most " + std::to_string(MAX_PICTURE_SIDE) +
                      " a side and " + std::to_string(MAX_PICTURE_PIXELS) + " in all)");

    // #7 and #8: the reader refuses these itself.
    const int depth = picture.bitsPerPixel;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)
        return result;
    const int compression = picture.compression;
    if (compression != COMPRESSION_NONE && compression != COMPRESSION_RLE8 && compression != COMPRESSION_RLE4 &&
        compression != COMPRESSION_BITFIELDS)
        return result;
    if ((compression == COMPRESSION_RLE8 && depth != 8) || (compression == COMPRESSION_RLE4 && depth != 4) ||
        (compression == COMPRESSION_BITFIELDS && depth != 16 && depth != 32))
        return result;
    // #9
    if (picture.colourCount < 0 || picture.colourCount > 256)
        return result;

    // headerSize is an int, so the sum stays below 2^31 + 14.
    const long long headerEnd = 14LL + headerSize;
    // #10
    if (compression == COMPRESSION_BITFIELDS)
    {
        if (size < 14 + 40 + 12)
            return result;
        for (int channel = 0; channel < 3; ++channel)
        {
            const std::uint32_t mask = ReadU32(header + 40 + 4 * channel);
            if (depth == 16 && (mask > 0xFFFF || MaskSpan(mask, depth) > 8))
                return refuse("a colour mask is wider than the reader can scale");
        }
    }

    // #11 to #13: at most 256 entries of 4 bytes.
    long long paletteBytes = 0;
    if (depth < 16)
    {
        if (picture.colourCount == 0)
            picture.colourCount = 1 << depth;
        paletteBytes = static_cast<long long>(picture.colourCount) * (coreHeader ? 3 : 4);
    }
    // #14: the reader takes the whole table, then the pixels from wherever
    // it ends: an offset inside the table means the table was cut short.
    if (pixelOffset >= headerEnd && pixelOffset < headerEnd + paletteBytes)
        return refuse("the colour table is cut short by the pixel data");
    // Both operands below 2^32, so is the start; compared with the file's
    // size unsigned, which any size_t fits.
    picture.pixelStart = headerEnd + paletteBytes < pixelOffset ? pixelOffset : headerEnd + paletteBytes;
    const auto fileBytes = static_cast<unsigned long long>(fileSize);
    if (static_cast<unsigned long long>(picture.pixelStart) > fileBytes)
        return refuse("the pixel data starts past the end of the file");
    // The file is read into memory whole before its pixels are checked: a
    // file much longer than any encoding of its picture is not read at all,
    // nor one whose pixels start far past its headers. Some writers pad the
    // file a little. The bound is below 2^26, the start below 2^32.
    if (fileBytes - static_cast<unsigned long long>(headerEnd + paletteBytes) >
        static_cast<unsigned long long>(LargestPixelData(picture) + BMP_PADDING_ALLOWED))
        return refuse("the file is larger than its picture can be");
    // #19: uncompressed, the reader needs every row's pixels (it forgives
    // only the last row's padding), and it allocates the picture before it
    // finds out: a file too short for its rows is refused from its headers.
    // At most 4096 rows of 16384 bytes past a start below 2^32.
    if ((compression == COMPRESSION_NONE || compression == COMPRESSION_BITFIELDS) &&
        static_cast<unsigned long long>(picture.pixelStart + RowSize(picture) * (picture.height - 1) +
                                        RowPixelBytes(picture)) > fileBytes)
        return refuse("the file is too short for the picture's rows");
    result.verdict = BmpHeaderVerdict::Sound;
    return result;
}

std::string FindBmpDamage(const unsigned char* data, std::size_t size, std::size_t fileSize)
{
    const BmpHeaderResult headers = ParseBmpHeader(data, size, fileSize);
    if (headers.verdict != BmpHeaderVerdict::Sound)
        return headers.refusal;
    const BmpHeader& picture = headers.header;
    // #13: at 16 bits and more the pixels index no colour table.
    if (picture.bitsPerPixel >= 16)
        return {};
    ByteReader pixels(data, size, static_cast<std::size_t>(picture.pixelStart));
    if (picture.compression == COMPRESSION_RLE8 || picture.compression == COMPRESSION_RLE4)
        return CheckRle(picture, pixels);
    return CheckPaletteIndexes(picture, pixels);
}
