#pragma once

#include "platform/platform.h"

#include <cstddef>
#include <functional>
#include <string>

#include <wx/string.h>

// The part of ReadRegularFile that is the same on every platform: the size
// bound and the read loop. Each platform opens the file its own way and
// hands the rest here; nothing outside src/platform/ sees this header.
namespace platform
{

// Reads at most `count` bytes into `buffer` from the opened file and returns
// how many: 0 at the file's end, or when it fails, after saying why in
// `reason`.
using ReadSome = std::function<std::size_t(char* buffer, std::size_t count, wxString& reason)>;

// Fills `bytes` from a regular file the platform found to be `reportedSize`
// bytes long, and sets `result`'s status (Opened, TooLarge or Failed) and
// reason.
void ReadBounded(OpenedFile& result, unsigned long long reportedSize, std::size_t maximumBytes,
                 const ReadSome& readSome, std::string& bytes);

} // namespace platform
