#pragma once

#include <cstddef>
#include <string>

#include "picture/fuzz_controls.h"

// Every bound the picture loading holds a file to, whatever its kind.

// The largest picture the front end shows: 4096 x 2304 pixels in all, 4096
// a side, landscape or portrait. A splash is never larger than the
// screen it shows on; this holds the largest screens short of 8K (4K UHD,
// 3840 x 2160, and 4096 x 2304), and the measured cost of the largest
// picture allowed must stay within 2 s of the end of the wait and 512 MiB,
// which an 8K picture does not. reader_conditions.md says more,
// bench/results/picture-bound.md has the figures. The values are in
// fuzz_controls.h, where one fuzz control's build raises them.
inline constexpr int MAX_PICTURE_SIDE = PICTURE_SIDE_CAP;
inline constexpr long long MAX_PICTURE_PIXELS = PICTURE_PIXELS_CAP;

// The one judgement of a picture's size against the cap, for every kind:
// empty when a picture of `width` x `height` fits a splash, else the
// refusal that says so. The product is taken only once both sides are
// within the cap, so it cannot overflow long long.
inline std::string PictureSizeRefusal(long long width, long long height)
{
    if (width <= MAX_PICTURE_SIDE && height <= MAX_PICTURE_SIDE && width * height <= MAX_PICTURE_PIXELS)
        return std::string();
    return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, larger than a splash can be (at most " + std::to_string(MAX_PICTURE_SIDE) + " x " +
           std::to_string(MAX_PICTURE_PIXELS / MAX_PICTURE_SIDE) + " pixels in all, " +
           std::to_string(MAX_PICTURE_SIDE) + " a side): scale it down";
}

// Room for what a PNG or JPEG file may carry besides its picture (text, a
// colour profile, EXIF with its thumbnail), at either end of it.
inline constexpr long long PICTURE_METADATA_ALLOWED = 16LL * 1024 * 1024;

// zlib's and deflate's own framing beside the largest encoding of a PNG
// picture's rows.
inline constexpr long long PNG_DATA_SLACK = 64 * 1024;

// Headers of every kind the BMP reader knows fit in this many leading
// bytes: what the loader reads first, of any file.
inline constexpr std::size_t BMP_HEADERS_SIZE = 14 + 124 + 16;

// No BMP file the check lets through is longer than this: the largest
// picture with the largest headers and colour table, at 4 bytes a pixel (32
// bits; RLE is held to less), and the padding some writers add.
inline constexpr long long BMP_PADDING_ALLOWED = 64 * 1024;
inline constexpr long long MAX_BMP_FILE_SIZE = static_cast<long long>(BMP_HEADERS_SIZE) + 256 * 4 +
                                               4 * MAX_PICTURE_PIXELS + 4 * MAX_PICTURE_SIDE + 2 +
                                               BMP_PADDING_ALLOWED;

// libpng: every chunk but the picture's data is held to this length, and
// the number of chunks it keeps to the cache's. It skips text, profiles
// and unknown chunks without allocating for them, yet holds them to the
// same length, so a chunk may be as long as the metadata the loader allows.
inline constexpr std::size_t PNG_CHUNK_ALLOCATION_LIMIT = PICTURE_METADATA_ALLOWED;
inline constexpr unsigned PNG_CHUNK_CACHE_LIMIT = 64;

// libjpeg's working memory beside the picture: a progressive picture of the
// largest size keeps every coefficient, 2 bytes a sample, four components
// at the most (75 MiB), plus its tables and row buffers.
inline constexpr long JPEG_WORKING_MEMORY_LIMIT = 160L * 1024 * 1024;

// A progressive JPEG may hold any number of scans, each a pass over the
// whole picture; libjpeg has no limit of its own. Real encoders write about
// ten; a few hundred is the most any sane file needs.
inline constexpr int MAX_JPEG_SCANS = 200;

// The decoding work a JPEG may take, counted before each scan is decoded,
// the same on every machine: each block a scan covers counts the
// coefficients of the scan's band (all 64 in a sequential scan) and four
// more for the block itself, and each byte from the first scan's data to the
// file's end counts as three (libjpeg decodes codes longer than eight bits
// bit by bit, and the bytes are read and held besides, so a file of the
// longest codes spends most of its time on its bytes; the last scan's data
// counts as much as the others'). A progressive file may send a band again
// in scan after scan, with a few bits a block, so neither the length bound
// nor the scan count holds this cost. The bound is
// sixteen passes over every coefficient of one colour of the largest
// picture (the cap's largest, so that the fuzz control that raises it scales it),
// set so that the costliest crafted files within it show within the start's
// cost bound on the benchmark machine. A picture of the largest size saved
// progressive by libjpeg's own script takes 8.2 such passes in colour at
// quality 90 and 14.3 in CMYK (15.4 at quality 95); a CMYK one saved
// progressive at quality 100 takes 17.6 and is refused, with the advice to
// save it as a baseline JPEG (9.3). The weights are measured: per unit, a
// block of a DC scan, a coefficient and a third of a byte of long codes
// cost about the same (bench/RESULTS.md and bench/results/png-jpeg-bound.md
// have the figures).
inline constexpr long long JPEG_BLOCK_WORK = 4;
inline constexpr long long JPEG_BYTE_WORK = 3;
inline constexpr long long JPEG_PASSES_ALLOWED = 16;

// One pass's work: one colour of a picture of `blocks` blocks, every
// coefficient.
inline constexpr long long JpegPassWork(long long blocks)
{
    return blocks * (64 + JPEG_BLOCK_WORK);
}

inline constexpr long long MAX_JPEG_DECODING_WORK = JPEG_PASSES_ALLOWED * JpegPassWork(MAX_PICTURE_PIXELS / 64);
