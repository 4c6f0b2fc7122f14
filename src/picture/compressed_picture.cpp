#include "picture/compressed_picture.h"

#include "picture/jpeg_decoder.h"
#include "picture/png_decoder.h"

#include <cstdlib>

PictureHeader ReadCompressedPictureHeader(PictureFormat format, const unsigned char* data, std::size_t size,
                                          const PictureBounds& bounds)
{
    return format == PictureFormat::Png ? ReadPngHeader(data, size, bounds) : ReadJpegHeader(data, size, bounds);
}

namespace
{

std::string HeaderRefusal(PictureFormat format, const unsigned char* data, std::size_t size,
                          const PictureBounds& bounds)
{
    const PictureHeader header = ReadCompressedPictureHeader(format, data, size, bounds);
    if (header.verdict == PictureHeader::Verdict::NeedMoreBytes)
        return "the file ends before its picture's header does";
    if (header.verdict == PictureHeader::Verdict::Refused)
        return header.refusal;
    const std::string tooLong = FileLengthRefusal(header, static_cast<long long>(size));
    if (!tooLong.empty() || format != PictureFormat::Png)
        return tooLong;
    return PngDataLengthRefusal(header, data, size);
}

} // namespace

wxImage DecodeCompressedPicture(PictureFormat format, const unsigned char* data, std::size_t size,
                                const PictureBounds& bounds, std::string& refusal)
{
    wxImage image;
    refusal = HeaderRefusal(format, data, size, bounds);
    if (!refusal.empty())
        return image;
    DecodedPixels pixels;
    const bool png = format == PictureFormat::Png;
    const bool decoded = png ? DecodePng(data, size, bounds, &pixels) : DecodeJpeg(data, size, bounds, &pixels);
    if (!decoded)
    {
        refusal = std::string(png ? "the PNG file cannot be decoded (" : "the JPEG file cannot be decoded (") +
                  pixels.reason + "): save the picture again";
        return image;
    }
    // wxImage takes both buffers over and frees them with free().
    image.Create(pixels.width, pixels.height, pixels.rgb, false);
    if (pixels.alpha)
        image.SetAlpha(pixels.alpha, false);
    return image;
}
