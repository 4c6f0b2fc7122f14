#pragma once

#include <cstddef>
#include <cstdint>

// The file's compression field. Not the system's BI_* names: <wingdi.h>
// defines those as macros.
constexpr int COMPRESSION_NONE = 0;
constexpr int COMPRESSION_RLE8 = 1;
constexpr int COMPRESSION_RLE4 = 2;
constexpr int COMPRESSION_BITFIELDS = 3;

// A BMP file's header fields as the toolkit's reader takes them: the same
// widths, the same signs, the same places, and nothing judged yet. Any value
// here may be anything the file holds; bmp_structure.cpp judges them.
struct BmpFields
{
    bool fileHeaderRead = false; // 18 bytes or more, starting "BM"
    int pixelOffset = 0;
    int headerSize = 0;
    bool coreHeader = false;     // the 12-byte header: 16-bit signed sizes, no compression, no colour count
    bool infoHeaderRead = false; // the core header's 12 bytes, or the 40 the reader reads of any other
    int width = 0;
    int height = 0;
    int planes = 0;
    int bitsPerPixel = 0;
    int compression = 0;
    int colourCount = 0;
    bool masksRead = false; // the three colour masks after the first 40 header bytes
    std::uint32_t masks[3] = {};
};

// Reads the fields from the first `size` bytes of a file, as far as they go.
BmpFields DecodeBmpFields(const unsigned char* data, std::size_t size);

// |width| x |height| as the header claims them, before any check; 0 when the
// file does not hold the header. At most 2^62, in long long.
long long ClaimedPixels(const BmpFields& fields);
