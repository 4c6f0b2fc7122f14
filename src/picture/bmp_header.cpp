#include "picture/bmp_header.h"

#include "picture/byte_order.h"

#include <cstdlib>

namespace
{

constexpr std::size_t FILE_HEADER_SIZE = 14;
constexpr std::size_t CORE_HEADER_SIZE = 12;
// The reader reads this much of any header but the core one, whatever the
// header's size field says.
constexpr std::size_t INFO_HEADER_READ = 40;
constexpr std::size_t MASKS_SIZE = 3 * 4;

// Where the two kinds of header hold the sizes and the depth, counted from
// the header's start: the core header's sizes are 16-bit, the others' 32.
struct SizePlaces
{
    int sizeBytes;
    std::size_t depthAt; // the planes, then the depth, 16 bits each
    std::size_t headerRead;
};
constexpr SizePlaces CORE_PLACES{2, 8, CORE_HEADER_SIZE};
constexpr SizePlaces INFO_PLACES{4, 12, INFO_HEADER_READ};

// `held` bytes of the header at `info`.
void ReadSizes(const unsigned char* info, std::size_t held, const SizePlaces& places, BmpHeader& header)
{
    if (held >= 4 + 2 * static_cast<std::size_t>(places.sizeBytes))
    {
        const auto size = places.sizeBytes == 2 ? LittleEndianI16 : LittleEndianI32;
        header.width = size(info + 4);
        header.height = size(info + 4 + places.sizeBytes);
    }
    if (held >= places.depthAt + 4)
    {
        header.planes = LittleEndianU16(info + places.depthAt);
        header.bitsPerPixel = LittleEndianU16(info + places.depthAt + 2);
    }
    header.infoHeaderRead = held >= places.headerRead;
}

// What a header other than the core one holds besides: the compression,
// the colour count and the masks that follow the 40 bytes the reader reads.
void ReadInfoFields(const unsigned char* info, std::size_t held, BmpHeader& header)
{
    if (held >= 20)
        header.compression = LittleEndianI32(info + 16);
    if (held >= 36)
        header.colourCount = LittleEndianI32(info + 32);
    if (held < INFO_HEADER_READ + MASKS_SIZE)
        return;
    header.masksRead = true;
    for (int channel = 0; channel < 3; ++channel)
        header.masks[channel] = LittleEndianU32(info + INFO_HEADER_READ + 4 * channel);
}

} // namespace

BmpHeader ReadBmpHeader(const unsigned char* data, std::size_t size)
{
    BmpHeader header;
    if (size < FILE_HEADER_SIZE + 4 || data[0] != 'B' || data[1] != 'M')
        return header;
    header.fileHeaderRead = true;
    header.pixelOffset = LittleEndianI32(data + 10);
    header.headerSize = LittleEndianI32(data + FILE_HEADER_SIZE);
    header.coreHeader = header.headerSize == static_cast<int>(CORE_HEADER_SIZE);
    const unsigned char* info = data + FILE_HEADER_SIZE;
    const std::size_t held = size - FILE_HEADER_SIZE;
    ReadSizes(info, held, header.coreHeader ? CORE_PLACES : INFO_PLACES, header);
    if (!header.coreHeader)
        ReadInfoFields(info, held, header);
    return header;
}

long long RowSize(long long width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

long long RowPixelBytes(long long width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 7) / 8;
}

long long RowCount(const BmpHeader& header)
{
    return std::llabs(static_cast<long long>(header.height));
}

int ColourTableEntries(const BmpHeader& header)
{
    if (header.colourCount == 0 && header.bitsPerPixel < 16)
        return 1 << header.bitsPerPixel;
    return header.colourCount;
}

int ColourEntrySize(const BmpHeader& header)
{
    return header.coreHeader ? 3 : 4;
}

bool CompressionFitsDepth(int compression, int bitsPerPixel)
{
    switch (compression)
    {
    case COMPRESSION_NONE: return true;
    case COMPRESSION_RLE8: return bitsPerPixel == 8;
    case COMPRESSION_RLE4: return bitsPerPixel == 4;
    case COMPRESSION_BITFIELDS: return bitsPerPixel == 16 || bitsPerPixel == 32;
    default: return false;
    }
}

MaskBits FindMaskBits(std::uint32_t mask, int bitsPerPixel)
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
    if (lowest < 0)
        return MaskBits{};
    return MaskBits{lowest, highest - lowest + 1};
}
