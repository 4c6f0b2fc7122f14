// libFuzzer target for the picture loading path: the structure check, then
// the toolkit's BMP reader on whatever the check lets through.
#include "app/picture_loader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <wx/init.h>
#include <wx/log.h>

namespace
{

// Big but sound pictures are legal and only slow the fuzzer down.
bool IsHuge(const std::uint8_t* data, std::size_t size)
{
    if (size < 26)
        return false;
    const auto read32 = [&](std::size_t at) {
        return static_cast<std::int32_t>(data[at] | (data[at + 1] << 8) | (data[at + 2] << 16) |
                                         (static_cast<std::uint32_t>(data[at + 3]) << 24));
    };
    const long long width = std::llabs(read32(18));
    const long long height = std::llabs(read32(22));
    return width * height > (1LL << 22);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static wxInitializer toolkit;
    static wxLogNull quiet;
    if (IsHuge(data, size))
        return 0;
    const wxImage image = DecodeSplashPicture(data, size, "fuzz input");
    if (image.IsOk() && (image.GetWidth() <= 0 || image.GetHeight() <= 0))
        std::abort();
    return 0;
}
