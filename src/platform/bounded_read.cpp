/*
 * Reads a file through the caller's callback, checking the bound against the reported size first,
 * then against the bytes that really arrived.
 */
#include "platform/bounded_read.h"

namespace platform
{

void ReadBounded(OpenedFile& result, unsigned long long reportedSize, std::size_t maximumBytes,
                 const ReadSome& readSome, std::string& bytes)
{
    bytes.clear();
    if (reportedSize > maximumBytes)
    {
        result.status = OpenedFile::Status::TooLarge;
        return;
    }
    // One byte more than allowed tells a file that grew meanwhile.
    bytes.resize(maximumBytes + 1);
    std::size_t total = 0;
    wxString reason;
    // Short reads just go round again; with a maximum of 10, an eleventh byte fills the buffer and
    // means TooLarge.
    while (total < bytes.size())
    {
        const std::size_t got = readSome(&bytes[total], bytes.size() - total, reason);
        if (got == 0)
            break;
        total += got;
    }
    bytes.resize(total);
    // A failure outranks the size, and the bytes read before it stay in `bytes`.
    if (!reason.empty())
    {
        result.status = OpenedFile::Status::Failed;
        result.reason = reason;
    }
    else
        result.status = total > maximumBytes ? OpenedFile::Status::TooLarge : OpenedFile::Status::Opened;
}

} // namespace platform
