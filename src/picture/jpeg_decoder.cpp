#include "picture/jpeg_decoder.h"

#include "picture/picture_bounds.h"
#include "platform/picture_memory.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

// libjpeg reports errors by longjmp from its error manager. So the function
// that calls setjmp (DecodeWithLibjpeg) and the callbacks that jump hold no
// C++ object with a destructor, and everything that changes after the
// setjmp, the decompressor included, lives in the caller's JpegDecoding.

namespace
{

struct JpegDecoding
{
    jpeg_error_mgr errors; // first: libjpeg hands the callbacks its address
    jpeg_progress_mgr progress;
    jpeg_decompress_struct decompressor;
    std::jmp_buf jump;
    const unsigned char* data;
    std::size_t size;
    unsigned char* row; // one CMYK row, converted into `out->rgb`
    DecodedPixels* out;
    int countedScan;              // the last scan whose work is in `work`
    long long work;               // the bytes and every counted scan's blocks and coefficients
};

JpegDecoding* DecodingOf(j_common_ptr common)
{
    return reinterpret_cast<JpegDecoding*>(common->err);
}

[[noreturn]] void RefuseAndJump(JpegDecoding* decoding, const char* message)
{
    std::snprintf(decoding->out->reason, sizeof decoding->out->reason, "%s", message);
    std::longjmp(decoding->jump, 1);
}

[[noreturn]] void OnLibjpegError(j_common_ptr common)
{
    char message[JMSG_LENGTH_MAX];
    common->err->format_message(common, message);
    RefuseAndJump(DecodingOf(common), message);
}

void OnLibjpegMessage(j_common_ptr common, int level)
{
    // Level -1 is a warning: corrupt or missing data that libjpeg would
    // paper over (grey for a file cut short). Higher levels only trace.
    if (level < 0)
        OnLibjpegError(common);
}

// How many times over `work` decodes the picture, every colour, in tenths:
// what the maker can compare. Whole numbers, so that no locale changes the
// message.
long long TenthsOver(const jpeg_decompress_struct& decompressor, long long work, bool roundUp)
{
    long long blocks = 0;
    for (int i = 0; i < decompressor.num_components; ++i)
        blocks += static_cast<long long>(decompressor.comp_info[i].width_in_blocks) *
                  decompressor.comp_info[i].height_in_blocks;
    const long long pass = JpegPassWork(blocks);
    return (work * 10 + (roundUp ? pass - 1 : 0)) / pass;
}

// libjpeg calls the monitor before each row of blocks it reads, so each scan
// is counted once its header is read and before any of its data is decoded.
// The bytes count once, at the first scan: everything from the end of its
// header to the end of the file, which holds every scan's data, the last
// one's too (libjpeg has read exactly to the end of that header then, in any
// release: it never reads past a marker). The blocks are a product of a few
// thousand at the most (the size bound holds before decoding starts), the
// bytes are the file's, and the sum stops at the bound: long long holds it.
void CountScanWork(JpegDecoding* decoding)
{
    const jpeg_decompress_struct& decompressor = decoding->decompressor;
    if (decompressor.input_scan_number == decoding->countedScan)
        return;
    if (decoding->countedScan == 0)
    {
        const std::size_t position = static_cast<std::size_t>(decompressor.src->next_input_byte - decoding->data);
        decoding->work += JPEG_BYTE_WORK * static_cast<long long>(decoding->size - position);
    }
    decoding->countedScan = decompressor.input_scan_number;
    const long long band = decompressor.progressive_mode ? decompressor.Se - decompressor.Ss + 1 : DCTSIZE2;
    const long long blocks = static_cast<long long>(decompressor.MCUs_per_row) * decompressor.MCU_rows_in_scan *
                             decompressor.blocks_in_MCU;
    decoding->work += blocks * (band + JPEG_BLOCK_WORK);
    const long long work = decoding->work;
    const long long allowed = MAX_JPEG_DECODING_WORK;
    if (work <= allowed)
        return;
    // Room for figures of any length; the real ones fit the reason.
    char message[2 * sizeof decoding->out->reason];
    // Up for the file, down for the bound: the two never read the same.
    const long long over = TenthsOver(decompressor, work, true);
    const long long most = TenthsOver(decompressor, allowed, false);
    char scans[64];
    std::snprintf(scans, sizeof scans, "first %d scans take", decompressor.input_scan_number);
    std::snprintf(message, sizeof message,
                  "the JPEG picture's %s the work of decoding it %lld.%lld times over, more than the %lld.%lld "
                  "times a splash of its size and colours may take: save it as a baseline JPEG or with fewer "
                  "progressive scans",
                  decompressor.input_scan_number == 1 ? "data takes" : scans, over / 10, over % 10, most / 10,
                  most % 10);
    decoding->out->reasonSaysWhatToDo = true;
    RefuseAndJump(decoding, message);
}

void OnLibjpegProgress(j_common_ptr common)
{
    auto* decompressor = reinterpret_cast<j_decompress_ptr>(common);
    if (decompressor->input_scan_number > MAX_JPEG_SCANS)
        RefuseAndJump(DecodingOf(common), "the file holds more scans than any sane JPEG needs");
    CountScanWork(DecodingOf(common));
}

void CheckSize(JpegDecoding* decoding)
{
    if (RefusedAsTooLarge(decoding->decompressor.image_width, decoding->decompressor.image_height, decoding->out))
        std::longjmp(decoding->jump, 1);
}

// Inverted CMYK (Adobe's, which is what photo editors write) holds 255 -
// ink; the others hold the ink itself. Either way white is no ink.
void CmykRowToRgb(const unsigned char* cmyk, unsigned char* rgb, unsigned width, bool inverted)
{
    for (unsigned x = 0; x < width; ++x, cmyk += 4, rgb += 3)
    {
        const int black = inverted ? cmyk[3] : 255 - cmyk[3];
        for (int channel = 0; channel < 3; ++channel)
        {
            const int paper = inverted ? cmyk[channel] : 255 - cmyk[channel];
            rgb[channel] = static_cast<unsigned char>((paper * black + 127) / 255);
        }
    }
}

void ReadRows(JpegDecoding* decoding)
{
    jpeg_decompress_struct* decompressor = &decoding->decompressor;
    const unsigned width = decompressor->output_width;
    unsigned char* const rgb = decoding->out->rgb;
    const bool cmyk = decompressor->out_color_space == JCS_CMYK;
    while (decompressor->output_scanline < decompressor->output_height)
    {
        unsigned char* target = rgb + static_cast<std::size_t>(decompressor->output_scanline) * width * 3;
        JSAMPROW row = cmyk ? decoding->row : target;
        if (jpeg_read_scanlines(decompressor, &row, 1) != 1)
            RefuseAndJump(decoding, "the file ends before its picture does");
        if (cmyk)
            CmykRowToRgb(decoding->row, target, width, decompressor->saw_Adobe_marker);
    }
}

void ReadPicture(JpegDecoding* decoding)
{
    jpeg_decompress_struct* decompressor = &decoding->decompressor;
    jpeg_create_decompress(decompressor);
    decompressor->mem->max_memory_to_use = JPEG_WORKING_MEMORY_LIMIT;
    decompressor->progress = &decoding->progress;
    jpeg_mem_src(decompressor, decoding->data, static_cast<unsigned long>(decoding->size));
    if (jpeg_read_header(decompressor, TRUE) != JPEG_HEADER_OK)
        RefuseAndJump(decoding, "the file holds tables but no picture");
    // Nothing of the picture is allocated before jpeg_start_decompress.
    CheckSize(decoding);
    const J_COLOR_SPACE space = decompressor->jpeg_color_space;
    decompressor->out_color_space = space == JCS_CMYK || space == JCS_YCCK ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(decompressor);
    const std::size_t width = decompressor->output_width;
    const std::size_t height = decompressor->output_height;
    decoding->out->rgb = static_cast<unsigned char*>(platform::AllocatePictureMemory(width * height * 3));
    decoding->row = static_cast<unsigned char*>(std::malloc(width * 4));
    if (!decoding->out->rgb || !decoding->row)
        RefuseAndJump(decoding, "out of memory");
    ReadRows(decoding);
    // To the end marker: damage after the last row is refused as well.
    jpeg_finish_decompress(decompressor);
    decoding->out->width = static_cast<int>(width);
    decoding->out->height = static_cast<int>(height);
}

bool DecodeWithLibjpeg(JpegDecoding* decoding)
{
    decoding->decompressor.err = jpeg_std_error(&decoding->errors);
    decoding->errors.error_exit = OnLibjpegError;
    decoding->errors.emit_message = OnLibjpegMessage;
    decoding->progress.progress_monitor = OnLibjpegProgress;
    if (setjmp(decoding->jump) == 0)
    {
        ReadPicture(decoding);
        jpeg_destroy_decompress(&decoding->decompressor);
        std::free(decoding->row);
        decoding->row = nullptr;
        return true;
    }
    jpeg_destroy_decompress(&decoding->decompressor);
    std::free(decoding->row);
    std::free(decoding->out->rgb);
    decoding->row = nullptr;
    decoding->out->rgb = nullptr;
    return false;
}

} // namespace

bool DecodeJpeg(const unsigned char* data, std::size_t size, DecodedPixels* out)
{
    *out = DecodedPixels{};
    // Plain data with no destructor, zeroed: libjpeg's structures are C's.
    auto* decoding = static_cast<JpegDecoding*>(std::calloc(1, sizeof(JpegDecoding)));
    if (!decoding)
        return false;
    decoding->data = data;
    decoding->size = size;
    decoding->out = out;
    const bool decoded = DecodeWithLibjpeg(decoding);
    std::free(decoding);
    return decoded;
}
