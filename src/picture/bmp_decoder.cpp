#include "picture/bmp_decoder.h"

#include "picture/bmp_rle_walk.h"
#include "picture/byte_order.h"
#include "picture/fuzz_controls.h"
#include "platform/picture_memory.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <wx/intl.h>
#include <wx/log.h>

namespace
{

// A colour channel of a 16- or 32-bit pixel as the reader finds it in its
// mask (FindMaskBits).
struct Channel
{
    std::uint32_t mask = 0;
    MaskBits bits;

    Channel() = default;
    Channel(std::uint32_t channelMask, int bitsPerPixel)
        : mask(channelMask), bits(FindMaskBits(channelMask, bitsPerPixel))
    {
    }

    // 16 bits: shifted left by 8 less the mask's width, the rest cut off.
    // The check refuses masks wider than 8 bits; only a decoder trusting
    // the file gets here with one, and takes its top 8 bits.
    unsigned char FromWord(std::uint32_t word) const
    {
        const std::uint32_t value = (word & mask) >> bits.lowest;
        return static_cast<unsigned char>(bits.width <= 8 ? value << (8 - bits.width) : value >> (bits.width - 8));
    }

    // 32 bits: the masked value shifted down as the reader's signed int
    // (the sign bit copied in from the left), its low 8 bits.
    unsigned char FromDword(std::uint32_t dword) const
    {
        const std::uint32_t masked = dword & mask;
        std::uint32_t value = masked >> bits.lowest;
        if (masked & 0x80000000u)
            value |= ~(0xFFFFFFFFu >> bits.lowest);
        return static_cast<unsigned char>(value);
    }
};

// What the reader takes from the file besides the headers' fields: the
// colour table, the channels it makes of the masks, and where its reads
// have got to when the pixels start.
struct ReaderTables
{
    Colour palette[256];    // entries past the file's table black
    int colourCount = 0;    // the file's table's entries
    Channel channels[3];    // red, green, blue of 16- and 32-bit pixels
    bool alphaByte = false; // 32 bits without bit fields: the top byte
    std::size_t pixelStart = 0;
};

// Where the reader's reads and seeks have got to in the file, which holds
// `size` bytes: a read or a seek past its end fails, as the reader's do.
class ReaderPosition
{
public:
    explicit ReaderPosition(std::size_t size) : m_size(size) {}

    std::size_t At() const { return m_position; }

    // The reader's ReadAll and SeekI: the position moves only if the file
    // holds that much.
    bool Skip(long long count)
    {
        if (count < 0 || static_cast<unsigned long long>(count) > m_size - m_position)
            return false;
        m_position += static_cast<std::size_t>(count);
        return true;
    }

private:
    std::size_t m_size;
    std::size_t m_position = 0;
};

// The reader's own messages, for the files it refuses by itself.
bool RefuseAsReader(const wxString& message)
{
    wxLogError("%s", message);
    return false;
}

// The sizes and the depth, tested in the reader's order as it reads them.
// The header holds each field the position passes (ReadBmpHeader).
bool ReadSizes(const BmpHeader& header, ReaderPosition& position)
{
    if (!position.Skip(header.coreHeader ? 4 : 8))
        return false;
    // The reader compares the signed sizes: any negative height passes.
    if (header.width > 32767)
        return RefuseAsReader(_("DIB Header: Image width > 32767 pixels for file."));
    if (header.height > 32767)
        return RefuseAsReader(_("DIB Header: Image height > 32767 pixels for file."));
    if (!position.Skip(4))
        return false;
    switch (header.bitsPerPixel)
    {
    case 1: case 4: case 8: case 16: case 24: case 32: return true;
    default: return RefuseAsReader(_("DIB Header: Unknown bitdepth in file."));
    }
}

// The rest of a header other than the core one: compression, colour count,
// the masks, and on past the header's own size.
bool ReadInfoHeader(const BmpHeader& header, ReaderPosition& position, ReaderTables& tables)
{
    if (!position.Skip(16))
        return false;
    if (header.compression < COMPRESSION_NONE || header.compression > COMPRESSION_BITFIELDS)
        return RefuseAsReader(_("DIB Header: Unknown encoding in file."));
    if (!CompressionFitsDepth(header.compression, header.bitsPerPixel))
        return RefuseAsReader(_("DIB Header: Encoding doesn't match bitdepth."));
    if (!position.Skip(8))
        return false;
    if (header.colourCount < 0 || header.colourCount > 256)
        return RefuseAsReader(wxString::Format(_("BMP: header has biClrUsed=%d when biBitCount=%d."),
                                               header.colourCount, header.bitsPerPixel));
    long long headerRead = 40;
    if (header.compression == COMPRESSION_BITFIELDS)
    {
        if (!position.Skip(16))
            return false;
        headerRead += 16;
        for (int channel = 0; channel < 3; ++channel)
            tables.channels[channel] = Channel(header.masks[channel], header.bitsPerPixel);
    }
    return header.headerSize <= headerRead || position.Skip(header.headerSize - headerRead);
}

// The reader's defaults where the file has no masks.
void DefaultChannels(const BmpHeader& header, ReaderTables& tables)
{
    if (header.compression == COMPRESSION_BITFIELDS)
        return;
    if (header.bitsPerPixel == 16)
    {
        tables.channels[0] = Channel(0x7C00, 16);
        tables.channels[1] = Channel(0x03E0, 16);
        tables.channels[2] = Channel(0x001F, 16);
    }
    else if (header.bitsPerPixel == 32)
    {
        tables.channels[0] = Channel(0x00FF0000, 32);
        tables.channels[1] = Channel(0x0000FF00, 32);
        tables.channels[2] = Channel(0x000000FF, 32);
        tables.alphaByte = true;
    }
}

// LoadDib: the headers and the colour table, read in the reader's order,
// and where the pixels start for it. The colour table is read whenever
// there is a count, at 16 bits and more too; the pixel offset only ever
// moves the reader on, counted from what it believes it has read: 14 bytes
// and the header's size, not the masks read after a 40-byte header.
bool ReadTables(const unsigned char* data, std::size_t size, const BmpHeader& header, ReaderTables& tables)
{
    ReaderPosition position(size);
    if (!position.Skip(18) || !header.fileHeaderRead || !ReadSizes(header, position))
        return false;
    if (!header.coreHeader && !ReadInfoHeader(header, position, tables))
        return false;
    DefaultChannels(header, tables);
    // The core header has no count: 0, every colour the depth indexes.
    tables.colourCount = ColourTableEntries(header);
    const int entrySize = ColourEntrySize(header);
    const std::size_t table = position.At();
    if (!position.Skip(static_cast<long long>(tables.colourCount) * entrySize))
        return false;
    for (int index = 0; index < tables.colourCount; ++index)
    {
        // Stored blue, green, red.
        const unsigned char* entry = data + table + static_cast<std::size_t>(index) * entrySize;
        tables.palette[index] = Colour{entry[2], entry[1], entry[0]};
    }
    const long long believedRead = 14LL + header.headerSize + static_cast<long long>(tables.colourCount) * entrySize;
    if (believedRead < header.pixelOffset && !position.Skip(header.pixelOffset - believedRead))
        return false;
    tables.pixelStart = position.At();
    return true;
}

struct FreeBuffer
{
    void operator()(unsigned char* buffer) const { std::free(buffer); }
};
using Buffer = std::unique_ptr<unsigned char, FreeBuffer>;

// The picture's buffers as wxImage takes them over, and the reader's
// pixel placement: `line` counted from the top.
struct Picture
{
    const BmpHeader& header;
    const ReaderTables& tables;
    int width;
    long long height; // a magnitude
    Buffer rgb;
    Buffer alpha;

    unsigned char* Line(long long line) const { return rgb.get() + line * width * 3; }
    // A negative height in the file is a top-down picture.
    long long LineOfRow(long long row) const { return header.height >= 0 ? height - 1 - row : row; }
};

void Put(unsigned char* at, const Colour& colour)
{
    at[0] = colour.r;
    at[1] = colour.g;
    at[2] = colour.b;
}

// Rows 16 to 18, by depth: every index is tested against the colour count
// itself before it is looked up.
bool DecodePaletteRow(const Picture& picture, const unsigned char* source, unsigned char* target,
                      BmpRefusal& refusal)
{
    const int depth = picture.header.bitsPerPixel;
    const unsigned mask = (1u << depth) - 1;
    for (int column = 0; column < picture.width; ++column)
    {
        const int bit = column * depth;
        const unsigned index = source[bit / 8] >> (8 - depth - bit % 8) & mask;
        if (BMP_DECODER_TESTS_THE_FILE && static_cast<int>(index) >= picture.tables.colourCount)
        {
            refusal = {depth == 1 ? 16 : depth == 4 ? 17 : 18, "a pixel uses a colour past the colour table"};
            return false;
        }
        Put(target + 3 * column, picture.tables.palette[index]);
    }
    return true;
}

void DecodeWordRow(const Picture& picture, const unsigned char* source, unsigned char* target)
{
    const Channel* channels = picture.tables.channels;
    for (int column = 0; column < picture.width; ++column, source += 2, target += 3)
    {
        const std::uint32_t word = LittleEndianU16(source);
        for (int channel = 0; channel < 3; ++channel)
            target[channel] = channels[channel].FromWord(word);
    }
}

void DecodeTripleRow(const Picture& picture, const unsigned char* source, unsigned char* target)
{
    for (int column = 0; column < picture.width; ++column, source += 3, target += 3)
    {
        target[0] = source[2];
        target[1] = source[1];
        target[2] = source[0];
    }
}

// 32 bits; the alpha row is null for bit fields.
void DecodeDwordRow(const Picture& picture, const unsigned char* source, unsigned char* target,
                    unsigned char* alpha)
{
    const Channel* channels = picture.tables.channels;
    for (int column = 0; column < picture.width; ++column, source += 4, target += 3)
    {
        const std::uint32_t dword = LittleEndianU32(source);
        for (int channel = 0; channel < 3; ++channel)
            target[channel] = channels[channel].FromDword(dword);
        if (alpha)
            alpha[column] = source[3];
    }
}

// Uncompressed rows, each padded to four bytes. The reader fails on a row
// cut short, but forgives the last row's padding.
bool DecodeRows(Picture& picture, const unsigned char* data, std::size_t size, BmpRefusal& refusal)
{
    const int depth = picture.header.bitsPerPixel;
    const std::size_t start = picture.tables.pixelStart;
    const long long rowSize = RowSize(picture.width, depth);
    const long long needed = rowSize * (picture.height - 1) + RowPixelBytes(picture.width, depth);
    if (static_cast<unsigned long long>(needed) > size - start)
        return false;
    for (long long row = 0; row < picture.height; ++row)
    {
        const unsigned char* source = data + start + row * rowSize;
        const long long line = picture.LineOfRow(row);
        unsigned char* target = picture.Line(line);
        switch (depth)
        {
        case 16: DecodeWordRow(picture, source, target); break;
        case 24: DecodeTripleRow(picture, source, target); break;
        case 32:
            DecodeDwordRow(picture, source, target,
                           picture.alpha ? picture.alpha.get() + line * picture.width : nullptr);
            break;
        default:
            if (!DecodePaletteRow(picture, source, target, refusal))
                return false;
            break;
        }
    }
    return true;
}

bool Allocate(Picture& picture)
{
    // Within the reader's limits both sides are below 2^31: no overflow.
    const long long pixels = picture.width * picture.height;
    if (picture.width <= 0 || picture.height <= 0)
        return false;
    const std::size_t count = static_cast<std::size_t>(pixels);
    const bool alphaByte = picture.tables.alphaByte;
    picture.rgb.reset(static_cast<unsigned char*>(platform::AllocatePictureMemory(count * 3)));
    if (alphaByte)
        picture.alpha.reset(static_cast<unsigned char*>(platform::AllocatePictureMemory(count)));
    if (picture.rgb && (picture.alpha || !alphaByte))
        return true;
    return RefuseAsReader(_("BMP: Couldn't allocate memory."));
}

// LoadBMPData: the picture's pixels from the reader's position on.
bool DecodePixels(Picture& picture, const unsigned char* data, std::size_t size, BmpRefusal& refusal)
{
    if (!Allocate(picture))
        return false;
    const int compression = picture.header.compression;
    if (compression != COMPRESSION_RLE4 && compression != COMPRESSION_RLE8)
        return DecodeRows(picture, data, size, refusal);
    // The background is the colour table's first entry.
    const Colour* palette = picture.tables.palette;
    const long long pixels = picture.width * picture.height;
    for (long long pixel = 0; pixel < pixels; ++pixel)
        Put(picture.rgb.get() + 3 * pixel, palette[0]);
    const bool bottomUp = picture.header.height >= 0;
    const RleCanvas canvas{picture.rgb.get(), picture.width, picture.height, bottomUp, palette,
                           picture.tables.colourCount};
    return WalkRle(canvas, compression == COMPRESSION_RLE4, data, size, picture.tables.pixelStart, refusal);
}

// A 32-bit picture whose alpha bytes are all 0 was not meant to be
// transparent: the reader drops its alpha.
bool AnyAlpha(const Picture& picture)
{
    const std::size_t pixels = static_cast<std::size_t>(picture.width * picture.height);
    const unsigned char* alpha = picture.alpha.get();
    for (std::size_t pixel = 0; pixel < pixels; ++pixel)
    {
        if (alpha[pixel] != 0)
            return true;
    }
    return false;
}

} // namespace

BmpDecoding DecodeBmp(const unsigned char* data, std::size_t size, const BmpHeader& header)
{
    BmpDecoding decoding;
    ReaderTables tables;
    if (!ReadTables(data, size, header, tables))
        return decoding;
    Picture picture{header, tables, header.width, RowCount(header), nullptr, nullptr};
    if (!DecodePixels(picture, data, size, decoding.refusal))
    {
        if (!decoding.refusal.Refused())
            wxLogError(_("Error in reading image DIB."));
        return decoding;
    }
    // wxImage takes both buffers over and frees them with free().
    decoding.image = wxImage(picture.width, static_cast<int>(picture.height), picture.rgb.release(), false);
    if (picture.alpha && AnyAlpha(picture))
        decoding.image.SetAlpha(picture.alpha.release(), false);
    return decoding;
}
