#include "platform/bounded_read.h"

namespace platform
{

namespace
{

wxString TooLarge(std::size_t maximumBytes)
{
    return wxString::Format("is larger than %zu bytes", maximumBytes);
}

} // namespace

void ReadBoundedFile(SettingsFile& settings, unsigned long long reportedSize, std::size_t maximumBytes,
                     const ReadSome& readSome)
{
    if (reportedSize > maximumBytes)
    {
        settings.problem = TooLarge(maximumBytes);
        return;
    }
    // One byte more than allowed tells a file that grew meanwhile.
    settings.bytes.resize(maximumBytes + 1);
    std::size_t total = 0;
    while (total < settings.bytes.size())
    {
        const std::size_t got = readSome(&settings.bytes[total], settings.bytes.size() - total, settings.problem);
        if (got == 0)
            break;
        total += got;
    }
    settings.bytes.resize(total);
    if (settings.problem.empty() && total > maximumBytes)
        settings.problem = TooLarge(maximumBytes);
}

} // namespace platform
