// libFuzzer target for the picture loading: the structure check, then the
// front end's BMP decoder on whatever the check lets through, compared with
// the toolkit's own BMP reader on the same bytes. Each input goes in both
// ways: straight from memory, and from a file as the front end reads it
// (the one open, the check of the headers and the length, the one read).
// The reader is the sanitized copy of tests/fuzz/mirrored_bmp_reader.cpp, so
// a write past its buffer stops the run at the write; a picture the decoder
// gives that differs from the reader's stops it too (the decoder must give
// the reader's pixels, alpha and failures for every file the check lets
// through).
//
// Built with FUZZ_WITHOUT_THE_CHECK and linked with the picture library's
// copy whose decoder trusts the file as the reader does (testing none of
// its writes), every input goes to that decoder unjudged: the positive
// control, which must find the faults the check and the decoder's tests
// keep it from.
#include "../picture/image_difference.h"
#include "picture/bmp_decoder.h"
#include "picture/bmp_header.h"
#include "picture/bmp_picture.h"
#include "picture/bmp_reader.h"
#include "picture/picture_loader.h"
#include "scratch_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace
{

// Big but sound pictures are legal and only slow the fuzzer down. The sizes
// are at most 2^31 each: their product fits long long.
bool IsHuge(const std::uint8_t* data, std::size_t size)
{
    const BmpHeader header = ReadBmpHeader(data, size);
    return std::llabs(static_cast<long long>(header.width)) * RowCount(header) > (1LL << 22);
}

#ifndef FUZZ_WITHOUT_THE_CHECK
void CheckResult(const wxImage& image)
{
    if (image.IsOk() && (image.GetWidth() <= 0 || image.GetHeight() <= 0))
        std::abort();
}

// The reader's decode of a file the check let through, compared with the
// decoder's; a BMP only, as the other kinds never reach either.
void CompareWithTheReader(const std::uint8_t* data, std::size_t size, const wxImage& decoded)
{
    if (size < 2 || data[0] != 'B' || data[1] != 'M' || FindBmpDamage(data, size).Refused())
        return;
    wxImage read;
    wxMemoryInputStream stream(data, size);
    if (!ReadBmpStream(read, stream))
        read.Destroy();
    const std::string difference = ImageDifference(decoded, read);
    if (difference.empty())
        return;
    std::fprintf(stderr, "The decoder and the toolkit's reader differ: %s\n", difference.c_str());
    std::abort();
}
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static wxInitializer toolkit;
    static wxLogNull quiet;
#ifdef FUZZ_WITHOUT_THE_CHECK
    if (IsHuge(data, size))
        return 0;
    DecodeBmp(data, size, ReadBmpHeader(data, size));
    return 0;
#else
    // What the check refuses is cheap whatever its size.
    if (IsHuge(data, size) && !FindBmpDamage(data, size).Refused())
        return 0;
    const wxImage decoded = DecodeSplashPicture(data, size, "fuzz input");
    CheckResult(decoded);
    CompareWithTheReader(data, size, decoded);

    if (WriteScratchFile(data, size))
        CheckResult(LoadSplashPicture(ScratchFile()));
    return 0;
#endif
}
