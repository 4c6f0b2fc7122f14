/*
 * Recognises a picture file by its leading bytes and sends its header check and decoding to the
 * functions in its table row. A caller first gets a row from RecognisePictureKind, then has
 * ReadPictureHeader judge the file, and calls DecodePicture only on a Sound verdict. Rows without
 * functions never get that verdict, so their null decoder is not called. The table is constant and
 * is the only state shared.
 */
#include "picture/picture_kinds.h"

#include "picture/bmp_picture.h"
#include "picture/compressed_picture.h"

#include <cstring>
#include <iterator>

namespace
{

// The length is passed in because some signatures contain zero bytes, where strlen would stop
// early. The size test comes first, so a file shorter than the signature is no match and nothing
// past its end is read.
bool StartsWith(const unsigned char* data, std::size_t size, const char* signature, std::size_t length)
{
    return size >= length && std::memcmp(data, signature, length) == 0;
}

bool IsEmpty(const unsigned char*, std::size_t size)
{
    return size == 0;
}

bool IsBmp(const unsigned char* data, std::size_t size)
{
    return StartsWith(data, size, "BM", 2);
}

bool IsPng(const unsigned char* data, std::size_t size)
{
    return StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8);
}

// The start-of-image marker and the first marker's lead byte: JFIF, EXIF
// and bare files alike.
bool IsJpeg(const unsigned char* data, std::size_t size)
{
    return StartsWith(data, size, "\xff\xd8\xff", 3);
}

bool IsGif(const unsigned char* data, std::size_t size)
{
    return StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6);
}

bool IsWebP(const unsigned char* data, std::size_t size)
{
    // RIFF also begins other formats, such as WAV, so the form name at bytes 8 to 11 decides;
    // bytes 4 to 7 hold a length that varies.
    return StartsWith(data, size, "RIFF", 4) && size >= 12 && std::memcmp(data + 8, "WEBP", 4) == 0;
}

bool IsTiff(const unsigned char* data, std::size_t size)
{
    return StartsWith(data, size, "II*\0", 4) || StartsWith(data, size, "MM\0*", 4);
}

bool IsIcon(const unsigned char* data, std::size_t size)
{
    // After two zero bytes comes a little-endian type: 1 for an icon, 2 for a cursor.
    return StartsWith(data, size, "\0\0\1\0", 4) || StartsWith(data, size, "\0\0\2\0", 4);
}

bool IsAnything(const unsigned char*, std::size_t)
{
    return true;
}

// Tried in order; the last row takes whatever is left.
const PictureKind KINDS[] = {
    {"the file is empty", IsEmpty, nullptr, nullptr},
    {nullptr, IsBmp, ReadBmpFileHeader, DecodeBmpFile},
    {nullptr, IsPng, ReadPngFileHeader, DecodePngFile},
    {nullptr, IsJpeg, ReadJpegFileHeader, DecodeJpegFile},
    {"the file is a GIF picture", IsGif, nullptr, nullptr},
    {"the file is a WebP picture", IsWebP, nullptr, nullptr},
    {"the file is a TIFF picture", IsTiff, nullptr, nullptr},
    {"the file is an icon or cursor", IsIcon, nullptr, nullptr},
    {"the file is no picture the front end knows", IsAnything, nullptr, nullptr},
};

// Why a file of a kind the front end does not show is refused, and what the
// mod maker can do about it.
std::string UnshownKindRefusal(const PictureKind& kind)
{
    // Compares the row's function pointer, since an empty file has nothing to save in another
    // format.
    if (kind.recognise == IsEmpty)
        return std::string(kind.unshown) + "; put a BMP, PNG or JPEG picture there";
    return std::string(kind.unshown) + "; the front end shows BMP, PNG and JPEG pictures: save it as one of those";
}

} // namespace

const PictureKind& RecognisePictureKind(const unsigned char* data, std::size_t size)
{
    for (const PictureKind& kind : KINDS)
    {
        if (kind.recognise(data, size))
            return kind;
    }
    // IsAnything in the last row ends the loop before this; it returns that same row.
    return *std::prev(std::end(KINDS));
}

PictureHeader ReadPictureHeader(const PictureKind& kind, const unsigned char* data, std::size_t size,
                                long long fileSize)
{
    if (kind.readHeader != nullptr)
        return kind.readHeader(data, size, fileSize);
    PictureHeader header = HoldToTheLargestBmp(fileSize);
    // A refusal for length keeps its own words; only a file within the bound is refused for its
    // kind.
    if (header.verdict == PictureHeader::Verdict::Sound)
    {
        header.verdict = PictureHeader::Verdict::Refused;
        header.refusal = UnshownKindRefusal(kind);
    }
    return header;
}

wxImage DecodePicture(const PictureKind& kind, const unsigned char* data, std::size_t size,
                      const PictureHeader& header, std::string& refusal)
{
    return kind.decode(data, size, header, refusal);
}
