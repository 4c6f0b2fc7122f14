#pragma once

#include "picture/bmp_fields.h"
#include "picture/picture_bounds.h"

#include <cstddef>
#include <string>

// How the RLE walk takes a delta that moves the row past the picture's last
// row. The program always stops there; only the structure-aware fuzz
// target's positive control passes Unbounded, the walk that lets the row
// counter grow (and an RLE file four bytes a pixel, without which no file
// reaches its overflow), and must stop on that overflow.
enum class RleDeltaWalk
{
    StopPastLastRow,
    Unbounded,
};

// Why the check refuses a file: the row of reader_conditions.md that refused
// it, and the reason the log gives. Row 0 and no reason: nothing refused it.
struct BmpRefusal
{
    int row = 0;
    std::string reason;

    bool Refused() const { return row != 0; }
};

// Walks a BMP file the way the toolkit's BMP reader will, without decoding
// it, and tells whether handing it to that reader is safe and affordable.
// The reader is wxBMPHandler::LoadDib and LoadBMPData in
// src/common/imagbmp.cpp of wxWidgets 3.2.2, which CMakeLists.txt insists
// on: after a toolkit upgrade, compare this walk with that reader again
// before raising the version there. The reader trusts the file: RLE runs and
// deltas that leave the picture write past its pixel buffer, and palette
// indexes past the colour table read past the table. reader_conditions.md
// lists each of the reader's conditions, one row each, and this check makes
// them in the rows' order. The front end's own decoder (bmp_decoder.h)
// follows that reader step for step and trusts the file as it does, so the
// walk guards it alike. A compressed file that is merely cut short counts
// as safe: the reader notices that itself. Every value read from the file is
// bounded before it takes part in arithmetic, so no file can make the walk
// itself overflow.
//
// `data` holds the first `size` bytes of a file of `fileSize` bytes: the
// headers (BMP_HEADERS_SIZE bytes, picture_bounds.h) are enough to refuse a picture larger than
// a splash can be, or a file larger or shorter than its picture, before
// anything more is read; the whole file is needed for the rest.
BmpRefusal FindBmpDamage(const unsigned char* data, std::size_t size, std::size_t fileSize,
                         RleDeltaWalk deltas = RleDeltaWalk::StopPastLastRow);

inline BmpRefusal FindBmpDamage(const unsigned char* data, std::size_t size)
{
    return FindBmpDamage(data, size, size);
}

// A BMP file's headers as the reader takes them, once the check has
// bounded them. Each value takes part in arithmetic only once it is known to
// lie within MAX_PICTURE_SIDE, 32 bits per pixel and 256 colours: every
// product the check takes stays far inside long long, most inside int.
struct BmpHeader
{
    bool coreHeader = false; // the 12-byte header, 16-bit sizes
    int width = 0;           // 1 to MAX_PICTURE_SIDE
    int height = 0;          // 1 to MAX_PICTURE_SIDE, a top-down picture's as well
    int bitsPerPixel = 0;    // 1, 4, 8, 16, 24 or 32
    int compression = 0;     // the file's field, 0 to 3, one that goes with the depth
    int colourCount = 0;     // below 16 bits the colour table's entries, 1 to 256; unused above
    long long pixelStart = 0; // where the reader takes the pixels from, within the file
};

enum class BmpHeaderVerdict
{
    LeftToReader, // not a BMP, headers cut short, or a kind the reader refuses by itself
    Refused,      // unsafe or unaffordable to hand to the reader: `refusal` says why
    Sound,        // `header` holds: the pixels are what is left to check
};

struct BmpHeaderResult
{
    BmpHeaderVerdict verdict = BmpHeaderVerdict::LeftToReader;
    BmpRefusal refusal;
    BmpHeader header; // bounded, and set, only when Sound
};

// The judging of the headers' fields: the rows of reader_conditions.md up to
// the pixels, in the rows' order, for a file of `fileSize` bytes.
BmpHeaderResult JudgeBmpHeader(const BmpFields& fields, std::size_t fileSize,
                               RleDeltaWalk deltas = RleDeltaWalk::StopPastLastRow);
