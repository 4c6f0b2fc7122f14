#include "picture/bmp_fields.h"

#include <cstdlib>

namespace
{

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

// The core header's sizes are the reader's `short`: 65535 is -1.
int ReadI16(const unsigned char* at)
{
    return static_cast<std::int16_t>(at[0] | (at[1] << 8));
}

int ReadU16(const unsigned char* at)
{
    return at[0] | (at[1] << 8);
}

constexpr std::size_t FILE_HEADER_SIZE = 14;
constexpr std::size_t CORE_HEADER_SIZE = 12;
// The reader reads this much of any header but the core one, whatever the
// header's size field says.
constexpr std::size_t INFO_HEADER_READ = 40;

void DecodeInfoHeader(const unsigned char* header, BmpFields& fields)
{
    const bool core = fields.coreHeader;
    fields.width = core ? ReadI16(header + 4) : ReadI32(header + 4);
    fields.height = core ? ReadI16(header + 6) : ReadI32(header + 8);
    fields.planes = ReadU16(header + (core ? 8 : 12));
    fields.bitsPerPixel = ReadU16(header + (core ? 10 : 14));
    fields.compression = core ? COMPRESSION_NONE : ReadI32(header + 16);
    fields.colourCount = core ? 0 : ReadI32(header + 32);
}

} // namespace

BmpFields DecodeBmpFields(const unsigned char* data, std::size_t size)
{
    BmpFields fields;
    if (size < FILE_HEADER_SIZE + 4 || data[0] != 'B' || data[1] != 'M')
        return fields;
    fields.fileHeaderRead = true;
    fields.pixelOffset = ReadI32(data + 10);
    fields.headerSize = ReadI32(data + FILE_HEADER_SIZE);
    fields.coreHeader = fields.headerSize == static_cast<int>(CORE_HEADER_SIZE);

    const unsigned char* header = data + FILE_HEADER_SIZE;
    if (size < FILE_HEADER_SIZE + (fields.coreHeader ? CORE_HEADER_SIZE : INFO_HEADER_READ))
        return fields;
    fields.infoHeaderRead = true;
    DecodeInfoHeader(header, fields);

    if (fields.coreHeader || size < FILE_HEADER_SIZE + INFO_HEADER_READ + 3 * 4)
        return fields;
    fields.masksRead = true;
    for (int channel = 0; channel < 3; ++channel)
        fields.masks[channel] = ReadU32(header + INFO_HEADER_READ + 4 * channel);
    return fields;
}

long long ClaimedPixels(const BmpFields& fields)
{
    if (!fields.infoHeaderRead)
        return 0;
    // Magnitudes of at most 2^31 each (INT_MIN's included), taken in long
    // long: the product is at most 2^62.
    return std::llabs(static_cast<long long>(fields.width)) * std::llabs(static_cast<long long>(fields.height));
}
