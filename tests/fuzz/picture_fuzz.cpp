// libFuzzer target for the picture loading: the structure check, then the
// toolkit's BMP reader on whatever the check lets through. Each input goes
// both ways the front end reads a picture: from memory (pictures with a
// colour table) and from a file (the header-only check, then the toolkit
// reading the file itself, as for every 16, 24 or 32-bit picture).
#include "picture/picture_loader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include <wx/init.h>
#include <wx/log.h>

namespace
{

// Big but sound pictures are legal and only slow the fuzzer down.
bool IsHuge(const std::uint8_t* data, std::size_t size)
{
    if (size < 26)
        return false;
    const auto read16 = [&](std::size_t at) {
        return static_cast<std::int16_t>(data[at] | (data[at + 1] << 8));
    };
    const auto read32 = [&](std::size_t at) {
        return static_cast<std::int32_t>(data[at] | (data[at + 1] << 8) | (data[at + 2] << 16) |
                                         (static_cast<std::uint32_t>(data[at + 3]) << 24));
    };
    // The 12-byte core header keeps 16-bit sizes, the others 32-bit ones.
    const bool coreHeader = read32(14) == 12;
    const long long width = std::llabs(coreHeader ? read16(18) : read32(18));
    const long long height = std::llabs(coreHeader ? read16(20) : read32(22));
    return width * height > (1LL << 22);
}

void CheckResult(const wxImage& image)
{
    if (image.IsOk() && (image.GetWidth() <= 0 || image.GetHeight() <= 0))
        std::abort();
}

const wxString& ScratchFile()
{
    static const wxString path = wxString::Format("/tmp/picture_fuzz-%d.bmp", static_cast<int>(getpid()));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static wxInitializer toolkit;
    static wxLogNull quiet;
    if (IsHuge(data, size))
        return 0;
    CheckResult(DecodeSplashPicture(data, size, "fuzz input"));

    const std::string path = ScratchFile().ToStdString();
    if (std::FILE* file = std::fopen(path.c_str(), "wb"))
    {
        const bool written = std::fwrite(data, 1, size, file) == size;
        if (std::fclose(file) == 0 && written)
            CheckResult(LoadSplashPicture(ScratchFile()));
    }
    return 0;
}
