#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The file's compression field. Not the system's BI_* names: <wingdi.h>
// defines those as macros.
constexpr int COMPRESSION_NONE = 0;
constexpr int COMPRESSION_RLE8 = 1;
constexpr int COMPRESSION_RLE4 = 2;
constexpr int COMPRESSION_BITFIELDS = 3;

// A BMP file's headers, read once per load and shared by the check of the
// reader's conditions (bmp_structure.h) and the decoder (bmp_decoder.h):
// the fields as the toolkit's reader takes them, with the same widths, the
// same signs and from the same places, and nothing judged. Any value may be
// anything the file holds. Each field is read when the file holds its
// bytes, as the reader tests some fields before it reads the next (the
// width before the depth); the flags say whether the reader's reads of a
// whole part succeed.
struct BmpHeader
{
    bool fileHeaderRead = false; // 18 bytes or more, starting "BM"
    int pixelOffset = 0;
    int headerSize = 0;
    bool coreHeader = false;     // the 12-byte header: 16-bit signed sizes, no compression, no colour count
    bool infoHeaderRead = false; // the core header's 12 bytes, or the 40 the reader reads of any other
    int width = 0;
    int height = 0; // negative for a top-down picture
    int planes = 0;
    int bitsPerPixel = 0;
    int compression = COMPRESSION_NONE;
    int colourCount = 0;    // as the file says it: 0 below 16 bits means all the depth indexes
    bool masksRead = false; // the three colour masks after the first 40 header bytes
    std::uint32_t masks[3] = {};
};

// Reads the headers from the first `size` bytes of a file, as far as they go.
BmpHeader ReadBmpHeader(const unsigned char* data, std::size_t size);

// Why a file is refused: the row of reader_conditions.md that refused it,
// and the reason the log gives. Row 0 and no reason: nothing refused it.
struct BmpRefusal
{
    int row = 0;
    std::string reason;

    bool Refused() const { return row != 0; }
};

// The reader's `linesize`: a row's bytes padded to four.
long long RowSize(long long width, int bitsPerPixel);

// The bytes of a row the reader takes as pixels; it reads the rest of the
// row's padding too, but gives up on the last row's quietly.
long long RowPixelBytes(long long width, int bitsPerPixel);

// The number of rows, a top-down picture's too; at most 2^31.
long long RowCount(const BmpHeader& header);

// The colour table's entries as the reader reads them: a count of 0 below
// 16 bits is every colour the depth indexes (at most 256); at 16 bits and
// more the file's count, which the reader reads and never uses. The bytes
// of an entry: 3 in a core header, else 4.
int ColourTableEntries(const BmpHeader& header);
int ColourEntrySize(const BmpHeader& header);

// Whether the reader decodes a compression (0 to 3) at a depth: RLE8 at 8
// bits, RLE4 at 4, bit fields at 16 or 32, none at any.
bool CompressionFitsDepth(int compression, int bitsPerPixel);

// A colour mask as the reader finds it among a pixel's own bits: its lowest
// set bit and its width, the highest set bit less the lowest plus one; 0
// and 0 for a mask with none.
struct MaskBits
{
    int lowest = 0;
    int width = 0;
};
MaskBits FindMaskBits(std::uint32_t mask, int bitsPerPixel);
