#include "picture/compressed_picture.h"

#include "picture/decoded_pixels.h"
#include "picture/jpeg_decoder.h"
#include "picture/png_decoder.h"

namespace
{

// The header, then the file's length against the picture's largest
// encoding.
PictureHeader HoldToItsPicture(PictureHeader header, long long fileSize)
{
    if (header.verdict != PictureHeader::Verdict::Sound)
        return header;
    header.refusal = FileLengthRefusal(header, fileSize);
    if (!header.refusal.empty())
        header.verdict = PictureHeader::Verdict::Refused;
    return header;
}

// A library's decoding into the image, or the refusal, which says what to
// do where the library's own words do not: `kindName` names the file.
wxImage ImageOf(bool decoded, const DecodedPixels& pixels, const char* kindName, std::string& refusal)
{
    wxImage image;
    if (!decoded)
    {
        refusal = pixels.reasonSaysWhatToDo ? std::string(pixels.reason)
                                            : std::string("the ") + kindName + " file cannot be decoded (" +
                                                  pixels.reason + "): save the picture again";
        return image;
    }
    // wxImage takes both buffers over and frees them with free().
    image.Create(pixels.width, pixels.height, pixels.rgb, false);
    if (pixels.alpha)
        image.SetAlpha(pixels.alpha, false);
    return image;
}

} // namespace

PictureHeader ReadPngFileHeader(const unsigned char* data, std::size_t size, long long fileSize)
{
    return HoldToItsPicture(ReadPngHeader(data, size), fileSize);
}

PictureHeader ReadJpegFileHeader(const unsigned char* data, std::size_t size, long long fileSize)
{
    return HoldToItsPicture(ReadJpegHeader(data, size), fileSize);
}

wxImage DecodePngFile(const unsigned char* data, std::size_t size, const PictureHeader& header,
                      std::string& refusal)
{
    refusal = PngDataLengthRefusal(header, data, size);
    if (!refusal.empty())
        return wxImage();
    DecodedPixels pixels;
    const bool decoded = DecodePng(data, size, &pixels);
    return ImageOf(decoded, pixels, "PNG", refusal);
}

wxImage DecodeJpegFile(const unsigned char* data, std::size_t size, const PictureHeader&, std::string& refusal)
{
    DecodedPixels pixels;
    const bool decoded = DecodeJpeg(data, size, &pixels);
    return ImageOf(decoded, pixels, "JPEG", refusal);
}
