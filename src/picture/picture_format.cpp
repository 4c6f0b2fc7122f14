#include "picture/picture_format.h"

#include "picture/bmp_structure.h"
#include "picture/decoded_pixels.h"

#include <cstring>

namespace
{

bool StartsWith(const unsigned char* data, std::size_t size, const char* signature, std::size_t length)
{
    return size >= length && std::memcmp(data, signature, length) == 0;
}

} // namespace

PictureFormat RecognisePictureFormat(const unsigned char* data, std::size_t size)
{
    if (size == 0)
        return PictureFormat::Empty;
    if (StartsWith(data, size, "BM", 2))
        return PictureFormat::Bmp;
    if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8))
        return PictureFormat::Png;
    // The start-of-image marker and the first marker's lead byte: JFIF,
    // EXIF and bare files alike.
    if (StartsWith(data, size, "\xff\xd8\xff", 3))
        return PictureFormat::Jpeg;
    if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6))
        return PictureFormat::Gif;
    if (StartsWith(data, size, "RIFF", 4) && size >= 12 && std::memcmp(data + 8, "WEBP", 4) == 0)
        return PictureFormat::WebP;
    if (StartsWith(data, size, "II*\0", 4) || StartsWith(data, size, "MM\0*", 4))
        return PictureFormat::Tiff;
    if (StartsWith(data, size, "\0\0\1\0", 4) || StartsWith(data, size, "\0\0\2\0", 4))
        return PictureFormat::Icon;
    return PictureFormat::Unknown;
}

std::string UnshownFormatRefusal(PictureFormat format)
{
    static const char* const whatToDo = "; the front end shows BMP, PNG and JPEG pictures: save it as one of those";
    switch (format)
    {
    case PictureFormat::Bmp:
    case PictureFormat::Png:
    case PictureFormat::Jpeg:
        return std::string();
    case PictureFormat::Gif:
        return std::string("the file is a GIF picture") + whatToDo;
    case PictureFormat::WebP:
        return std::string("the file is a WebP picture") + whatToDo;
    case PictureFormat::Tiff:
        return std::string("the file is a TIFF picture") + whatToDo;
    case PictureFormat::Icon:
        return std::string("the file is an icon or cursor") + whatToDo;
    case PictureFormat::Empty:
        return "the file is empty; put a BMP, PNG or JPEG picture there";
    case PictureFormat::Unknown:
        break;
    }
    return std::string("the file is no picture the front end knows") + whatToDo;
}

std::string PictureSizeRefusal(long long width, long long height, const PictureBounds& bounds)
{
    // Both values come from 32-bit header fields: their product cannot
    // overflow long long.
    if (width <= bounds.maxSide && height <= bounds.maxSide && width * height <= bounds.maxPixels)
        return std::string();
    return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, larger than a splash can be (at most " + std::to_string(bounds.maxSide) + " a side and " +
           std::to_string(bounds.maxPixels) + " in all): scale it down";
}

PictureBounds SplashPictureBounds()
{
    return PictureBounds{MAX_PICTURE_SIDE, MAX_PICTURE_PIXELS};
}
