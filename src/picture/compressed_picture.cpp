#include "picture/compressed_picture.h"

#include "picture/decoded_pixels.h"
#include "picture/jpeg_decoder.h"
#include "picture/png_decoder.h"

#include <cstdlib>

namespace
{

// What PNG and JPEG differ in: the kind's name in a refusal, its header,
// a check of the whole file's data beside the header's (PNG's data chunks;
// null for none), and the library's decoder.
struct CompressedKind
{
    const char* name;
    PictureHeader (*readHeader)(const unsigned char* data, std::size_t size, const PictureBounds& bounds);
    std::string (*dataRefusal)(const PictureHeader& header, const unsigned char* data, std::size_t size);
    bool (*decode)(const unsigned char* data, std::size_t size, const PictureBounds& bounds, DecodedPixels* out);
};

// In the order of Compressed.
const CompressedKind KINDS[] = {
    {"PNG", ReadPngHeader, PngDataLengthRefusal, DecodePng},
    {"JPEG", ReadJpegHeader, nullptr, DecodeJpeg},
};

PictureHeader ReadFileHeader(const CompressedKind& kind, const unsigned char* data, std::size_t size,
                             long long fileSize, const PictureBounds& bounds)
{
    PictureHeader header = kind.readHeader(data, size, bounds);
    if (header.verdict != PictureHeader::Verdict::Sound)
        return header;
    header.refusal = FileLengthRefusal(header, fileSize);
    if (!header.refusal.empty())
        header.verdict = PictureHeader::Verdict::Refused;
    return header;
}

// The whole file's header, length and data checked before the decoder
// sees any of it.
std::string WholeFileRefusal(const CompressedKind& kind, const unsigned char* data, std::size_t size,
                             const PictureBounds& bounds)
{
    const PictureHeader header = ReadFileHeader(kind, data, size, static_cast<long long>(size), bounds);
    if (header.verdict == PictureHeader::Verdict::NeedMoreBytes)
        return "the file ends before its picture's header does";
    if (header.verdict == PictureHeader::Verdict::Refused || kind.dataRefusal == nullptr)
        return header.refusal;
    return kind.dataRefusal(header, data, size);
}

wxImage DecodeFile(const CompressedKind& kind, const unsigned char* data, std::size_t size,
                   const PictureBounds& bounds, std::string& refusal)
{
    wxImage image;
    refusal = WholeFileRefusal(kind, data, size, bounds);
    if (!refusal.empty())
        return image;
    DecodedPixels pixels;
    if (!kind.decode(data, size, bounds, &pixels))
    {
        refusal = pixels.reasonSaysWhatToDo ? std::string(pixels.reason)
                                            : std::string("the ") + kind.name + " file cannot be decoded (" +
                                                  pixels.reason + "): save the picture again";
        return image;
    }
    // wxImage takes both buffers over and frees them with free().
    image.Create(pixels.width, pixels.height, pixels.rgb, false);
    if (pixels.alpha)
        image.SetAlpha(pixels.alpha, false);
    return image;
}

const CompressedKind& KindOf(Compressed format)
{
    return KINDS[static_cast<int>(format)];
}

} // namespace

PictureHeader ReadCompressedFileHeader(Compressed format, const unsigned char* data, std::size_t size,
                                       long long fileSize, const PictureBounds& bounds)
{
    return ReadFileHeader(KindOf(format), data, size, fileSize, bounds);
}

wxImage DecodeCompressedFile(Compressed format, const unsigned char* data, std::size_t size,
                             const PictureBounds& bounds, std::string& refusal)
{
    return DecodeFile(KindOf(format), data, size, bounds, refusal);
}
