#include "picture/bmp_decoder.h"

#include "picture/bmp_fields.h"
#include "picture/byte_order.h"
#include "platform/picture_memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <wx/intl.h>
#include <wx/log.h>

namespace
{

struct Colour
{
    unsigned char r = 0, g = 0, b = 0;
};

// A colour channel of a 16- or 32-bit pixel as the reader finds it in its
// mask: the lowest and highest set bits among the pixel's own bits; shift
// and width 0 for a mask with none.
struct Channel
{
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    Channel() = default;
    Channel(std::uint32_t channelMask, int bitsPerPixel) : mask(channelMask)
    {
        int highest = -1;
        for (int bit = bitsPerPixel - 1; bit >= 0; --bit)
        {
            if (mask & (std::uint32_t(1) << bit))
            {
                if (highest < 0)
                    highest = bit;
                shift = bit;
            }
        }
        bits = highest < 0 ? 0 : highest - shift + 1;
    }

    // 16 bits: shifted left by 8 less the mask's width, the rest cut off.
    // The check refuses masks wider than 8 bits; only a walk without it gets
    // here with one, and takes its top 8 bits.
    unsigned char FromWord(std::uint32_t word) const
    {
        const std::uint32_t value = (word & mask) >> shift;
        return static_cast<unsigned char>(bits <= 8 ? value << (8 - bits) : value >> (bits - 8));
    }

    // 32 bits: the masked value shifted down as the reader's signed int
    // (the sign bit copied in from the left), its low 8 bits.
    unsigned char FromDword(std::uint32_t dword) const
    {
        const std::uint32_t masked = dword & mask;
        std::uint32_t value = masked >> shift;
        if (masked & 0x80000000u)
            value |= ~(0xFFFFFFFFu >> shift);
        return static_cast<unsigned char>(value);
    }
};

// The picture as the reader describes it once its headers are read, and
// where in the file its reads have got to.
struct BmpLayout
{
    int width = 0;
    long long height = 0; // a magnitude once bottomUp is known
    bool bottomUp = true;
    int bitsPerPixel = 0;
    int compression = COMPRESSION_NONE;
    Colour palette[256];    // the colour table; entries past it black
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

bool ReadSizes(const unsigned char* data, const BmpFields& fields, ReaderPosition& position, BmpLayout& layout)
{
    if (!position.Skip(fields.coreHeader ? 4 : 8))
        return false;
    layout.width = fields.coreHeader ? LittleEndianI16(data + 18) : LittleEndianI32(data + 18);
    const int height = fields.coreHeader ? LittleEndianI16(data + 20) : LittleEndianI32(data + 22);
    // The reader compares the signed sizes: any negative height passes.
    if (layout.width > 32767)
        return RefuseAsReader(_("DIB Header: Image width > 32767 pixels for file."));
    if (height > 32767)
        return RefuseAsReader(_("DIB Header: Image height > 32767 pixels for file."));
    layout.bottomUp = height >= 0;
    layout.height = height < 0 ? -static_cast<long long>(height) : height;
    if (!position.Skip(4))
        return false;
    layout.bitsPerPixel = LittleEndianU16(data + position.At() - 2);
    switch (layout.bitsPerPixel)
    {
    case 1: case 4: case 8: case 16: case 24: case 32: return true;
    default: return RefuseAsReader(_("DIB Header: Unknown bitdepth in file."));
    }
}

bool CompressionFitsDepth(int compression, int depth)
{
    switch (compression)
    {
    case COMPRESSION_RLE4: return depth == 4;
    case COMPRESSION_RLE8: return depth == 8;
    case COMPRESSION_BITFIELDS: return depth == 16 || depth == 32;
    default: return true;
    }
}

// The rest of a header other than the core one: compression, colour count,
// the masks, and on past the header's own size. The colour count, 0 to
// 256, into `colourCount`.
bool ReadInfoHeader(const unsigned char* data, const BmpFields& fields, ReaderPosition& position,
                    BmpLayout& layout, int& colourCount)
{
    if (!position.Skip(16))
        return false;
    layout.compression = LittleEndianI32(data + 30);
    if (layout.compression < COMPRESSION_NONE || layout.compression > COMPRESSION_BITFIELDS)
        return RefuseAsReader(_("DIB Header: Unknown encoding in file."));
    if (!CompressionFitsDepth(layout.compression, layout.bitsPerPixel))
        return RefuseAsReader(_("DIB Header: Encoding doesn't match bitdepth."));
    if (!position.Skip(8))
        return false;
    colourCount = LittleEndianI32(data + 46);
    if (colourCount < 0 || colourCount > 256)
        return RefuseAsReader(wxString::Format(_("BMP: header has biClrUsed=%d when biBitCount=%d."), colourCount,
                                               layout.bitsPerPixel));
    long long headerRead = 40;
    if (layout.compression == COMPRESSION_BITFIELDS)
    {
        if (!position.Skip(16))
            return false;
        headerRead += 16;
        for (int channel = 0; channel < 3; ++channel)
            layout.channels[channel] = Channel(LittleEndianU32(data + 54 + 4 * channel), layout.bitsPerPixel);
    }
    return fields.headerSize <= headerRead || position.Skip(fields.headerSize - headerRead);
}

// The reader's defaults where the file has no masks.
void DefaultChannels(BmpLayout& layout)
{
    if (layout.compression == COMPRESSION_BITFIELDS)
        return;
    if (layout.bitsPerPixel == 16)
    {
        layout.channels[0] = Channel(0x7C00, 16);
        layout.channels[1] = Channel(0x03E0, 16);
        layout.channels[2] = Channel(0x001F, 16);
    }
    else if (layout.bitsPerPixel == 32)
    {
        layout.channels[0] = Channel(0x00FF0000, 32);
        layout.channels[1] = Channel(0x0000FF00, 32);
        layout.channels[2] = Channel(0x000000FF, 32);
        layout.alphaByte = true;
    }
}

// LoadDib: the headers and the colour table, read in the reader's order,
// and where the pixels start for it. The colour table is read whenever
// there is a count, at 16 bits and more too; the pixel offset only ever
// moves the reader on, counted from what it believes it has read: 14 bytes
// and the header's size, not the masks read after a 40-byte header.
bool ReadLayout(const unsigned char* data, std::size_t size, BmpLayout& layout)
{
    const BmpFields fields = DecodeBmpFields(data, size);
    ReaderPosition position(size);
    if (!position.Skip(18) || !fields.fileHeaderRead)
        return false;
    int colourCount = 0;
    if (!ReadSizes(data, fields, position, layout))
        return false;
    if (!fields.coreHeader && !ReadInfoHeader(data, fields, position, layout, colourCount))
        return false;
    DefaultChannels(layout);
    if (colourCount == 0 && layout.bitsPerPixel < 16)
        colourCount = 1 << layout.bitsPerPixel;
    const int entrySize = fields.coreHeader ? 3 : 4;
    const std::size_t table = position.At();
    if (!position.Skip(static_cast<long long>(colourCount) * entrySize))
        return false;
    for (int index = 0; index < colourCount; ++index)
    {
        // Stored blue, green, red.
        const unsigned char* entry = data + table + static_cast<std::size_t>(index) * entrySize;
        layout.palette[index] = Colour{entry[2], entry[1], entry[0]};
    }
    const long long believedRead = 14LL + fields.headerSize + static_cast<long long>(colourCount) * entrySize;
    if (believedRead < fields.pixelOffset && !position.Skip(fields.pixelOffset - believedRead))
        return false;
    layout.pixelStart = position.At();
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
    const BmpLayout& layout;
    Buffer rgb;
    Buffer alpha;

    unsigned char* Line(long long line) const { return rgb.get() + line * layout.width * 3; }
    long long LineOfRow(long long row) const { return layout.bottomUp ? layout.height - 1 - row : row; }
};

void Put(unsigned char* at, const Colour& colour)
{
    at[0] = colour.r;
    at[1] = colour.g;
    at[2] = colour.b;
}

// The reader's `linesize`, and the bytes of a row that hold pixels.
long long RowSize(const BmpLayout& layout)
{
    return (static_cast<long long>(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
}

long long RowPixelBytes(const BmpLayout& layout)
{
    return (static_cast<long long>(layout.width) * layout.bitsPerPixel + 7) / 8;
}

void DecodePaletteRow(const Picture& picture, const unsigned char* source, unsigned char* target)
{
    const BmpLayout& layout = picture.layout;
    const int depth = layout.bitsPerPixel;
    const unsigned mask = (1u << depth) - 1;
    for (int column = 0; column < layout.width; ++column)
    {
        const int bit = column * depth;
        const unsigned index = source[bit / 8] >> (8 - depth - bit % 8) & mask;
        Put(target + 3 * column, layout.palette[index]);
    }
}

void DecodeWordRow(const Picture& picture, const unsigned char* source, unsigned char* target)
{
    const Channel* channels = picture.layout.channels;
    for (int column = 0; column < picture.layout.width; ++column, source += 2, target += 3)
    {
        const std::uint32_t word = LittleEndianU16(source);
        for (int channel = 0; channel < 3; ++channel)
            target[channel] = channels[channel].FromWord(word);
    }
}

void DecodeTripleRow(const Picture& picture, const unsigned char* source, unsigned char* target)
{
    for (int column = 0; column < picture.layout.width; ++column, source += 3, target += 3)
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
    const Channel* channels = picture.layout.channels;
    for (int column = 0; column < picture.layout.width; ++column, source += 4, target += 3)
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
bool DecodeRows(Picture& picture, const unsigned char* data, std::size_t size)
{
    const BmpLayout& layout = picture.layout;
    const long long rowSize = RowSize(layout);
    const long long needed = rowSize * (layout.height - 1) + RowPixelBytes(layout);
    if (static_cast<unsigned long long>(needed) > size - layout.pixelStart)
        return false;
    for (long long row = 0; row < layout.height; ++row)
    {
        const unsigned char* source = data + layout.pixelStart + row * rowSize;
        const long long line = picture.LineOfRow(row);
        unsigned char* target = picture.Line(line);
        switch (layout.bitsPerPixel)
        {
        case 16: DecodeWordRow(picture, source, target); break;
        case 24: DecodeTripleRow(picture, source, target); break;
        case 32:
            DecodeDwordRow(picture, source, target,
                           picture.alpha ? picture.alpha.get() + line * layout.width : nullptr);
            break;
        default: DecodePaletteRow(picture, source, target); break;
        }
    }
    return true;
}

// The reader's RLE state machine, which writes where the check's walk
// (bmp_pixels.cpp) has found every pixel inside the picture. Rows and
// columns are long long, so that no file makes them overflow.
class RleDecoder
{
public:
    RleDecoder(const Picture& picture, const unsigned char* data, std::size_t size)
        : m_picture(picture), m_layout(picture.layout), m_data(data), m_size(size), m_at(m_layout.pixelStart),
          m_rle4(m_layout.compression == COMPRESSION_RLE4)
    {
    }

    bool Decode()
    {
        for (m_row = 0; m_row < m_layout.height; ++m_row)
        {
            for (m_column = 0; m_column < m_layout.width;)
            {
                if (!Step())
                    return false;
            }
        }
        return true;
    }

private:
    bool Next(unsigned& byte)
    {
        if (m_at >= m_size)
            return false;
        byte = m_data[m_at++];
        return true;
    }

    void PutPixel(unsigned index)
    {
        Put(m_picture.Line(m_picture.LineOfRow(m_row)) + 3 * m_column, m_layout.palette[index]);
        ++m_column;
    }

    static unsigned Nibble(unsigned byte, long long pixel) { return pixel % 2 == 0 ? byte >> 4 : byte & 0x0F; }

    bool Step()
    {
        unsigned first = 0;
        unsigned second = 0;
        if (!Next(first) || !Next(second))
            return false;
        if (first != 0)
        {
            // A run stops at the row's end.
            for (unsigned k = 0; k < first && m_column < m_layout.width; ++k)
                PutPixel(m_rle4 ? Nibble(second, k) : second);
            return true;
        }
        switch (second)
        {
        case 0: // the end of a line, but not at its first column
            if (m_column != 0)
                m_column = m_layout.width;
            return true;
        case 1: // the end of the picture
            m_column = m_layout.width;
            m_row = m_layout.height;
            return true;
        case 2: return Delta();
        default: return Absolute(second);
        }
    }

    bool Delta()
    {
        unsigned across = 0;
        unsigned down = 0;
        if (!Next(across))
            return false;
        m_column += across;
        if (!Next(down))
            return false;
        m_row += down;
        return true;
    }

    // Every pixel of the block, then the pad byte after an odd number of
    // bytes.
    bool Absolute(unsigned count)
    {
        unsigned byte = 0;
        for (unsigned k = 0; k < count; ++k)
        {
            if ((!m_rle4 || k % 2 == 0) && !Next(byte))
                return false;
            PutPixel(m_rle4 ? Nibble(byte, k) : byte);
        }
        unsigned pad = 0;
        const unsigned bytesUsed = m_rle4 ? (count + 1) / 2 : count;
        return bytesUsed % 2 == 0 || Next(pad);
    }

    const Picture& m_picture;
    const BmpLayout& m_layout;
    const unsigned char* m_data;
    std::size_t m_size;
    std::size_t m_at;
    bool m_rle4;
    long long m_row = 0;
    long long m_column = 0;
};

bool Allocate(Picture& picture)
{
    const BmpLayout& layout = picture.layout;
    // Within the reader's limits both sides are below 2^31: no overflow.
    const long long pixels = layout.width * layout.height;
    if (layout.width <= 0 || layout.height <= 0)
        return false;
    const std::size_t count = static_cast<std::size_t>(pixels);
    picture.rgb.reset(static_cast<unsigned char*>(platform::AllocatePictureMemory(count * 3)));
    if (layout.alphaByte)
        picture.alpha.reset(static_cast<unsigned char*>(platform::AllocatePictureMemory(count)));
    if (picture.rgb && (picture.alpha || !layout.alphaByte))
        return true;
    return RefuseAsReader(_("BMP: Couldn't allocate memory."));
}

// LoadBMPData: the picture's pixels from the reader's position on.
bool DecodePixels(Picture& picture, const unsigned char* data, std::size_t size)
{
    const BmpLayout& layout = picture.layout;
    if (!Allocate(picture))
        return false;
    if (layout.compression == COMPRESSION_RLE4 || layout.compression == COMPRESSION_RLE8)
    {
        // The background is the colour table's first entry.
        const long long pixels = layout.width * layout.height;
        for (long long pixel = 0; pixel < pixels; ++pixel)
            Put(picture.rgb.get() + 3 * pixel, layout.palette[0]);
        return RleDecoder(picture, data, size).Decode();
    }
    return DecodeRows(picture, data, size);
}

// A 32-bit picture whose alpha bytes are all 0 was not meant to be
// transparent: the reader drops its alpha.
bool AnyAlpha(const Picture& picture)
{
    const std::size_t pixels = static_cast<std::size_t>(picture.layout.width * picture.layout.height);
    const unsigned char* alpha = picture.alpha.get();
    for (std::size_t pixel = 0; pixel < pixels; ++pixel)
    {
        if (alpha[pixel] != 0)
            return true;
    }
    return false;
}

} // namespace

wxImage DecodeBmp(const unsigned char* data, std::size_t size)
{
    BmpLayout layout;
    if (!ReadLayout(data, size, layout))
        return wxImage();
    Picture picture{layout, nullptr, nullptr};
    if (!DecodePixels(picture, data, size))
    {
        wxLogError(_("Error in reading image DIB."));
        return wxImage();
    }
    // wxImage takes both buffers over and frees them with free().
    wxImage image(layout.width, static_cast<int>(layout.height), picture.rgb.release(), false);
    if (picture.alpha && AnyAlpha(picture))
        image.SetAlpha(picture.alpha.release(), false);
    return image;
}
