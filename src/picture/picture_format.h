#pragma once

#include <cstddef>
#include <string>

// What a picture file is, by its first bytes: a mod maker's file name may
// say otherwise (a PNG saved as yorvex1.bmp), and the content is what the
// decoders will read.
enum class PictureFormat
{
    Bmp,
    Png,
    Jpeg,
    // Known kinds the front end does not show, named in the refusal so that
    // the mod maker knows what they have.
    Gif,
    WebP,
    Tiff,
    Icon,
    Empty,
    Unknown,
};

// Enough leading bytes to tell every kind above apart.
constexpr std::size_t PICTURE_SIGNATURE_SIZE = 12;

// `data` holds the first `size` bytes of the file (all of it when shorter
// than PICTURE_SIGNATURE_SIZE).
PictureFormat RecognisePictureFormat(const unsigned char* data, std::size_t size);

// Why a file of a kind the front end does not show is refused, and what the
// mod maker can do about it; empty for BMP, PNG and JPEG.
std::string UnshownFormatRefusal(PictureFormat format);

struct PictureBounds;

// The bound every format shares (the splash's, SplashPictureBounds, unless
// a fuzzer's control passes another). Empty when the picture fits, else the
// refusal.
std::string PictureSizeRefusal(long long width, long long height, const PictureBounds& bounds);
