// libFuzzer target for PNG and JPEG through the front end's picture path:
// the header check, then libpng or libjpeg-turbo, which scripts/fuzz builds
// from Debian's sources with the sanitizers, so that a fault inside a
// decoder stops the run where it happens. Each input goes in from memory
// and from a file, as the front end reads it (the header read on its own,
// the length bound, the rest).
//
// Linked with the picture library's copy whose size cap lies far past a
// splash's (src/picture/fuzz_controls.h), it is the positive control: a
// file claiming a huge picture reaches a decoder's allocation, which the
// fuzzer's allocation limit must catch.
#include "picture/picture_loader.h"
#include "scratch_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <wx/init.h>
#include <wx/log.h>

namespace
{

void CheckResult(const wxImage& image)
{
    if (image.IsOk() && (image.GetWidth() <= 0 || image.GetHeight() <= 0 || !image.GetData()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static wxInitializer toolkit;
    static wxLogNull quiet;
    CheckResult(DecodeSplashPicture(data, size, "fuzz input"));
    if (WriteScratchFile(data, size))
        CheckResult(LoadSplashPicture(ScratchFile()));
    return 0;
}
