/*
 * Copies header fields out of a BMP file's first bytes in three stages: the file header with the
 * size field after it, the rest of the header, then the masks. Each stage sets its flag once the
 * length is known to suffice, and a short file returns with the later fields at their defaults.
 * ClaimedPixels relies on the second flag.
 */
#include "picture/bmp_fields.h"

#include "picture/byte_order.h"

#include <cstdlib>

namespace
{

constexpr std::size_t FILE_HEADER_SIZE = 14;
constexpr std::size_t CORE_HEADER_SIZE = 12;
// The reader reads this much of any header but the core one, whatever the
// header's size field says.
constexpr std::size_t INFO_HEADER_READ = 40;

// Needs fields.coreHeader set and the header's 12 or 40 bytes present; it tests neither.
void DecodeInfoHeader(const unsigned char* header, BmpFields& fields)
{
    const bool core = fields.coreHeader;
    fields.width = core ? LittleEndianI16(header + 4) : LittleEndianI32(header + 4);
    fields.height = core ? LittleEndianI16(header + 6) : LittleEndianI32(header + 8);
    fields.planes = LittleEndianU16(header + (core ? 8 : 12));
    fields.bitsPerPixel = LittleEndianU16(header + (core ? 10 : 14));
    fields.compression = core ? COMPRESSION_NONE : LittleEndianI32(header + 16);
    fields.colourCount = core ? 0 : LittleEndianI32(header + 32);
}

} // namespace

BmpFields DecodeBmpFields(const unsigned char* data, std::size_t size)
{
    BmpFields fields;
    if (size < FILE_HEADER_SIZE + 4 || data[0] != 'B' || data[1] != 'M')
        return fields;
    fields.fileHeaderRead = true;
    fields.pixelOffset = LittleEndianI32(data + 10);
    fields.headerSize = LittleEndianI32(data + FILE_HEADER_SIZE);
    fields.coreHeader = fields.headerSize == static_cast<int>(CORE_HEADER_SIZE);

    const unsigned char* header = data + FILE_HEADER_SIZE;
    // A file of 53 bytes with a header size of 40 stops here, one byte short, and its width and
    // height stay 0.
    if (size < FILE_HEADER_SIZE + (fields.coreHeader ? CORE_HEADER_SIZE : INFO_HEADER_READ))
        return fields;
    fields.infoHeaderRead = true;
    DecodeInfoHeader(header, fields);

    // 14 + 40 + 12 = 66 bytes are needed; the masks are taken whatever the compression says.
    if (fields.coreHeader || size < FILE_HEADER_SIZE + INFO_HEADER_READ + 3 * 4)
        return fields;
    fields.masksRead = true;
    for (int channel = 0; channel < 3; ++channel)
        fields.masks[channel] = LittleEndianU32(header + INFO_HEADER_READ + 4 * channel);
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
