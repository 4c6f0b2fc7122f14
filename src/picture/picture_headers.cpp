#include "picture/picture_headers.h"

#include "picture/byte_order.h"
#include "picture/picture_bounds.h"
#include "picture/png_chunks.h"

#include <cstring>
#include <string>
#include <utility>

namespace
{

// Signature, then the chunk's length, type, 13 bytes of fields and CRC.
constexpr std::size_t PNG_HEADER_END = PNG_SIGNATURE_SIZE + 8 + 13 + 4;

PictureHeader Refuse(std::string why)
{
    PictureHeader header;
    header.refusal = std::move(why);
    return header;
}

// Checks the size the header claims: both values are below 2^32.
PictureHeader Sized(long long width, long long height)
{
    if (width == 0 || height == 0)
        return Refuse("the picture has no size");
    std::string tooLarge = PictureSizeRefusal(width, height);
    if (!tooLarge.empty())
        return Refuse(std::move(tooLarge));
    PictureHeader header;
    header.verdict = PictureHeader::Verdict::Sound;
    header.width = width;
    header.height = height;
    header.maxFileSize = 2 * PICTURE_METADATA_ALLOWED;
    return header;
}

// Bits a pixel takes by the colour type and depth; 64 for kinds libpng will
// refuse anyway.
long long PngBitsPerPixel(int colourType, int depth)
{
    const int channels[] = {1, 0, 3, 1, 2, 0, 4};
    if (colourType < 0 || colourType > 6 || channels[colourType] == 0 || depth > 16)
        return 64;
    return static_cast<long long>(channels[colourType]) * depth;
}

} // namespace

PictureHeader ReadPngHeader(const unsigned char* data, std::size_t size)
{
    if (size < PNG_HEADER_END)
    {
        PictureHeader header;
        header.verdict = PictureHeader::Verdict::NeedMoreBytes;
        header.bytesNeeded = PNG_HEADER_END;
        return header;
    }
    const unsigned char* chunk = data + PNG_SIGNATURE_SIZE;
    if (BigEndian(chunk, 4) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0)
        return Refuse("the PNG file does not begin with its header chunk");
    const long long width = BigEndian(chunk + 8, 4);
    const long long height = BigEndian(chunk + 12, 4);
    PictureHeader header = Sized(width, height);
    if (header.verdict != PictureHeader::Verdict::Sound)
        return header;
    // The sides are bounded now, so every product below stays far inside
    // long long. An interlaced picture adds a filter byte per row of each of
    // its seven passes; deflate's stored blocks and the chunks' framing add
    // well under 1/64.
    const long long rowBytes = 1 + (width * PngBitsPerPixel(chunk[17], chunk[16]) + 7) / 8;
    const long long largestData = height * (rowBytes + 8);
    header.maxDataSize = largestData + largestData / 64 + PNG_DATA_SLACK;
    header.maxFileSize += header.maxDataSize;
    return header;
}

namespace
{

// Markers that stand alone, without a length: TEM and the restart markers.
bool IsStandalone(int marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// SOF0 to SOF15, less DHT, JPG and DAC, which share the range.
bool IsFrameHeader(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Of the frame headers, SOF9 to SOF11 and SOF13 to SOF15: arithmetic coding,
// which hardly any encoder writes. libjpeg's arithmetic decoder spends four
// to six seconds on a file of a few MB at the largest size with every
// coefficient crafted, far past the wait, and neither the length bound nor
// the scan count reaches it.
bool IsArithmeticCoded(int marker)
{
    return marker >= 0xC9;
}

PictureHeader NeedBytes(long long needed)
{
    PictureHeader header;
    header.verdict = PictureHeader::Verdict::NeedMoreBytes;
    header.bytesNeeded = static_cast<std::size_t>(needed);
    return header;
}

// The frame header: marker, length, precision, height, width, component
// count.
PictureHeader ReadFrame(const unsigned char* frame, long long offset)
{
    if (IsArithmeticCoded(frame[1]))
        return Refuse("the JPEG picture is arithmetic-coded; the front end shows Huffman-coded JPEG pictures: "
                      "save it as a baseline or progressive JPEG");
    const long long height = BigEndian(frame + 5, 2);
    const long long width = BigEndian(frame + 7, 2);
    const long long components = frame[9];
    if (components == 0)
        return Refuse("the JPEG frame has no colour components");
    // The decoder shows grey, colour and CMYK pictures only; refused here,
    // a frame of more components cannot make the loader read a file as long
    // as ten of them could be before the decoder turns it down.
    if (components != 1 && components != 3 && components != 4)
        return Refuse("the JPEG picture has " + std::to_string(components) +
                      " colour components; the front end shows grey, colour and CMYK JPEG pictures: "
                      "save it as one of those");
    // The most any real encoder spends on a sample, at the highest quality
    // on noise, is well under 4 bytes.
    const long long samples = components * width * height;
    PictureHeader header = Sized(width, height);
    if (header.verdict == PictureHeader::Verdict::Sound)
        header.maxFileSize += offset + 4 * samples;
    return header;
}

} // namespace

PictureHeader ReadJpegHeader(const unsigned char* data, std::size_t size)
{
    // Offsets stay below the metadata allowed plus one segment (64 KiB), so
    // no sum below can overflow.
    long long offset = 2; // past the start-of-image marker
    for (;;)
    {
        if (offset > PICTURE_METADATA_ALLOWED)
            return Refuse("the JPEG file has no frame header within its first 16 MiB");
        if (offset + 2 > static_cast<long long>(size))
            return NeedBytes(offset + 2);
        if (data[offset] != 0xFF)
            return Refuse("the JPEG file's markers are damaged");
        const int marker = data[offset + 1];
        if (marker == 0xFF)
        {
            ++offset; // a fill byte
            continue;
        }
        if (IsStandalone(marker))
        {
            offset += 2;
            continue;
        }
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA)
            return Refuse("the JPEG file has no frame header before its picture data");
        if (offset + 4 > static_cast<long long>(size))
            return NeedBytes(offset + 4);
        const long long length = BigEndian(data + offset + 2, 2);
        if (IsFrameHeader(marker))
        {
            if (length < 8)
                return Refuse("the JPEG frame header is too short");
            if (offset + 2 + 8 > static_cast<long long>(size))
                return NeedBytes(offset + 2 + 8);
            return ReadFrame(data + offset, offset);
        }
        if (length < 2)
            return Refuse("the JPEG file's markers are damaged");
        offset += 2 + length;
    }
}

std::string FileLengthRefusal(const PictureHeader& header, long long fileSize)
{
    if (fileSize <= header.maxFileSize)
        return std::string();
    return "the file is " + std::to_string(fileSize) + " bytes, far larger than a " + std::to_string(header.width) +
           " x " + std::to_string(header.height) + " picture can be";
}

std::string PngDataLengthRefusal(const PictureHeader& header, const unsigned char* data, std::size_t size)
{
    long long dataLength = 0;
    ForEachPngDataChunk(data, size, [&dataLength](const unsigned char*, long long statedLength, long long) {
        dataLength += statedLength;
        return true;
    });
    if (dataLength <= header.maxDataSize)
        return std::string();
    return "the PNG file's picture data is " + std::to_string(dataLength) + " bytes, far more than a " +
           std::to_string(header.width) + " x " + std::to_string(header.height) + " picture needs";
}
