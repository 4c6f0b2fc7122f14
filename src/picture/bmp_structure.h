#pragma once

#include "picture/bmp_header.h"

#include <cstddef>

// Judges a BMP file's headers the way the toolkit's BMP reader will take
// them, and tells whether handing the file to the decoder (bmp_decoder.h),
// which follows that reader step for step and trusts the headers as it
// does, is safe and affordable. The reader is wxBMPHandler::LoadDib and
// LoadBMPData in src/common/imagbmp.cpp of wxWidgets 3.2.2, which
// CMakeLists.txt insists on: after a toolkit upgrade, compare this check
// with that reader again before raising the version there.
// reader_conditions.md lists each of the reader's conditions, one row each:
// this check makes the rows up to the pixels (1 to 15, 19 and 27), in the
// rows' order, and the decoder makes the pixels' rows (16 to 25) at each
// write. Every value read from the file is bounded before it takes part in
// arithmetic, so no file can make the check itself overflow.

enum class BmpHeaderVerdict
{
    LeftToReader, // not a BMP, headers cut short, or a kind the reader refuses by itself
    Refused,      // unsafe or unaffordable to decode: `refusal` says why
    Sound,        // the decoder may go on to the pixels, which it tests as it writes them
};

struct BmpJudgement
{
    BmpHeaderVerdict verdict = BmpHeaderVerdict::LeftToReader;
    BmpRefusal refusal; // set only when Refused
};

// The headers of a file of `fileSize` bytes: they are enough to refuse a
// picture larger than a splash can be, or a file larger or shorter than its
// picture, before anything more is read.
BmpJudgement JudgeBmpHeader(const BmpHeader& header, std::size_t fileSize);
