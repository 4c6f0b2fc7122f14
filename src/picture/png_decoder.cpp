#include "picture/png_decoder.h"

#include "picture/picture_bounds.h"
#include "picture/png_inflated_size.h"
#include "platform/picture_memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <png.h>

// libpng reports errors by longjmp. So the function that calls setjmp
// (DecodeWithLibpng) and the callbacks libpng jumps from hold no C++ object
// with a destructor, and everything that changes after the setjmp lives in
// the caller's PngDecoding, not in the jumping function's own variables.

namespace
{

struct PngDecoding
{
    const unsigned char* data;
    std::size_t size;
    std::size_t offset;
    unsigned char* pixels; // rows to convert: 4 bytes a pixel (RGBA), or 1 (a palette index)
    png_bytep* rows;
    int channels;
    bool indexPastPalette;
    DecodedPixels* out;
};

// A palette picture's colours: libpng's own expansion shows an index past
// the palette's end as black (its check for such indexes runs only on rows
// it has not expanded), so the decoder reads the indexes and looks them up
// itself.
struct Palette
{
    png_colorp colours;
    int count;
    png_bytep alphas; // the transparency chunk's entries, or null
    int alphaCount;
};

void Refuse(DecodedPixels* out, const char* message)
{
    std::snprintf(out->reason, sizeof out->reason, "%s", message);
}

[[noreturn]] void OnLibpngError(png_structp png, png_const_charp message)
{
    auto* decoding = static_cast<PngDecoding*>(png_get_error_ptr(png));
    Refuse(decoding->out, message);
    png_longjmp(png, 1);
}

void OnLibpngWarning(png_structp, png_const_charp)
{
    // Warnings concern what is skipped or left out; errors, benign ones
    // included, refuse the picture.
}

void ReadFromMemory(png_structp png, png_bytep into, std::size_t length)
{
    auto* decoding = static_cast<PngDecoding*>(png_get_io_ptr(png));
    if (length > decoding->size - decoding->offset)
        png_error(png, "the file ends before its picture does");
    std::memcpy(into, decoding->data + decoding->offset, length);
    decoding->offset += length;
}

void SetLimits(png_structp png)
{
    const png_uint_32 side = static_cast<png_uint_32>(MAX_PICTURE_SIDE);
    png_set_user_limits(png, side, side);
    png_set_chunk_cache_max(png, PNG_CHUNK_CACHE_LIMIT);
    png_set_chunk_malloc_max(png, PNG_CHUNK_ALLOCATION_LIMIT);
    // A damaged file is refused, not repaired: a checksum that fails in any
    // chunk, and every "benign" error, stops the decoding.
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_set_benign_errors(png, 0);
    // Everything but the picture itself (header, palette, transparency,
    // data, end) is skipped unread: no profile, text or frame of an
    // animation is decompressed.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
}

// Every depth and colour type but a palette becomes 8-bit RGB, with alpha
// where the file has any (an alpha channel or a transparent colour); a
// palette picture becomes one byte, its index, a pixel.
void SetTransforms(png_structp png, png_infop info)
{
    const png_byte colourType = png_get_color_type(png, info);
    if (colourType == PNG_COLOR_TYPE_PALETTE)
    {
        png_set_packing(png);
        // LookUpColours checks every index; libpng's own check misses an
        // index equal to the palette's length.
        png_set_check_for_invalid_index(png, 0);
    }
    else
        png_set_expand(png);
    png_set_scale_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

Palette PaletteOf(png_structp png, png_infop info)
{
    Palette palette{nullptr, 0, nullptr, 0};
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE)
        return palette;
    // libpng refuses a palette picture without a palette before its data.
    png_get_PLTE(png, info, &palette.colours, &palette.count);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_get_tRNS(png, info, &palette.alphas, &palette.alphaCount, nullptr);
    return palette;
}

bool AllocateOutput(DecodedPixels* out, std::size_t count, bool withAlpha)
{
    out->rgb = static_cast<unsigned char*>(platform::AllocatePictureMemory(count * 3));
    out->alpha = withAlpha ? static_cast<unsigned char*>(platform::AllocatePictureMemory(count)) : nullptr;
    if (out->rgb && (!withAlpha || out->alpha))
        return true;
    std::free(out->rgb);
    std::free(out->alpha);
    out->rgb = out->alpha = nullptr;
    Refuse(out, "out of memory");
    return false;
}

void SplitChannels(const unsigned char* from, std::size_t first, std::size_t count, DecodedPixels* out)
{
    unsigned char* rgb = out->rgb + 3 * first;
    unsigned char* alpha = out->alpha + first;
    for (std::size_t i = 0; i < count; ++i, from += 4, rgb += 3)
    {
        std::memcpy(rgb, from, 3);
        alpha[i] = from[3];
    }
}

bool LookUpColours(const unsigned char* indexes, const Palette& palette, std::size_t first, std::size_t count,
                   DecodedPixels* out)
{
    unsigned char* rgb = out->rgb + 3 * first;
    for (std::size_t i = 0; i < count; ++i, rgb += 3)
    {
        const int index = indexes[i];
        if (index >= palette.count)
        {
            std::snprintf(out->reason, sizeof out->reason,
                          "a pixel uses colour %d of a palette of %d colours", index, palette.count);
            return false;
        }
        const png_color& colour = palette.colours[index];
        rgb[0] = colour.red;
        rgb[1] = colour.green;
        rgb[2] = colour.blue;
        if (out->alpha)
            out->alpha[first + i] = index < palette.alphaCount ? palette.alphas[index] : 255;
    }
    return true;
}

// Converts `count` decoded pixels (RGBA, or palette indexes) into the
// output's from its pixel `first` on. An index past the palette is noted,
// not refused at once: libpng's own refusals of the rest of the file come
// first, as they would if the whole picture were converted at its end.
void ConvertRun(PngDecoding* decoding, const Palette& palette, const unsigned char* from, std::size_t first,
                std::size_t count)
{
    if (decoding->channels == 4)
        SplitChannels(from, first, count, decoding->out);
    else if (!decoding->indexPastPalette && !LookUpColours(from, palette, first, count, decoding->out))
        decoding->indexPastPalette = true;
}

// Every row into `target`, where libpng writes an interlaced picture's
// passes.
void ReadAllRows(png_structp png, PngDecoding* decoding, unsigned char* target, std::size_t rowBytes,
                 png_uint_32 height)
{
    decoding->rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
    if (!target || !decoding->rows)
        png_error(png, "out of memory");
    for (png_uint_32 y = 0; y < height; ++y)
        decoding->rows[y] = target + y * rowBytes;
    png_read_image(png, decoding->rows);
}

// Reads the header, sets up the rows and reads the picture and the rest of
// the file; false when libpng or the size cap refuses it. Runs inside
// DecodeWithLibpng's setjmp.
bool ReadPicture(png_structp png, png_infop info, PngDecoding* decoding)
{
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (RefusedAsTooLarge(width, height, decoding->out))
        png_longjmp(png, 1);
    const int bitsPerPixel = png_get_bit_depth(png, info) * png_get_channels(png, info);
    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    if (PngDataInflatesPast(decoding->data, decoding->size, PngFilteredSize(width, height, bitsPerPixel, interlaced)))
        png_error(png, "its data inflates to more than the picture's rows");
    SetTransforms(png, info);
    decoding->channels = png_get_channels(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    const bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    const bool layoutExpected = indexed ? decoding->channels == 1 : decoding->channels == 3 || decoding->channels == 4;
    if (!layoutExpected ||
        rowBytes != static_cast<std::size_t>(width) * decoding->channels)
        png_error(png, "unexpected layout after conversion");
    // The palette and its transparency come before the data: both are known.
    const Palette palette = PaletteOf(png, info);
    const std::size_t count = static_cast<std::size_t>(width) * height;
    const bool withAlpha = decoding->channels == 1 ? palette.alphaCount > 0 : decoding->channels == 4;
    if (!AllocateOutput(decoding->out, count, withAlpha))
        png_error(png, "out of memory");
    if (decoding->channels == 3)
    {
        // An opaque picture's rows are the output's own: libpng writes them
        // in place, and nothing is copied after it.
        ReadAllRows(png, decoding, decoding->out->rgb, rowBytes, height);
    }
    else if (!interlaced)
    {
        // Row by row through one row's buffer: no second picture in memory.
        decoding->pixels = static_cast<unsigned char*>(std::malloc(rowBytes));
        if (!decoding->pixels)
            png_error(png, "out of memory");
        for (png_uint_32 y = 0; y < height; ++y)
        {
            png_read_row(png, decoding->pixels, nullptr);
            ConvertRun(decoding, palette, decoding->pixels, static_cast<std::size_t>(y) * width, width);
        }
    }
    else
    {
        decoding->pixels = static_cast<unsigned char*>(platform::AllocatePictureMemory(rowBytes * height));
        ReadAllRows(png, decoding, decoding->pixels, rowBytes, height);
        ConvertRun(decoding, palette, decoding->pixels, 0, count);
    }
    // To the end chunk: a file cut short after the picture's data, or a
    // checksum failing there, is refused all the same.
    png_read_end(png, nullptr);
    if (decoding->indexPastPalette)
        return false;
    decoding->out->width = static_cast<int>(width);
    decoding->out->height = static_cast<int>(height);
    return true;
}

bool DecodeWithLibpng(PngDecoding* decoding)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, decoding, OnLibpngError, OnLibpngWarning);
    if (!png)
    {
        Refuse(decoding->out, "libpng could not start");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info)
    {
        png_destroy_read_struct(&png, nullptr, nullptr);
        Refuse(decoding->out, "libpng could not start");
        return false;
    }
    bool decoded = false;
    if (setjmp(png_jmpbuf(png)) == 0)
    {
        png_set_read_fn(png, decoding, ReadFromMemory);
        SetLimits(png);
        decoded = ReadPicture(png, info, decoding);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded)
    {
        // What a refusal left half written (an opaque picture's rows).
        std::free(decoding->out->rgb);
        std::free(decoding->out->alpha);
        decoding->out->rgb = decoding->out->alpha = nullptr;
    }
    std::free(decoding->rows);
    std::free(decoding->pixels);
    decoding->rows = nullptr;
    decoding->pixels = nullptr;
    return decoded;
}

} // namespace

bool DecodePng(const unsigned char* data, std::size_t size, DecodedPixels* out)
{
    *out = DecodedPixels{};
    PngDecoding decoding{data, size, 0, nullptr, nullptr, 0, false, out};
    return DecodeWithLibpng(&decoding);
}
