#pragma once

#include "platform/platform.h"

#include <cstddef>
#include <functional>

#include <wx/string.h>

// The part of reading the settings file that is the same on every platform:
// the size bound and the read loop. Each platform's ReadSettingsFile opens
// the file its own way and hands the rest here; nothing outside
// src/platform/ sees this header.
namespace platform
{

// Reads at most `count` bytes into `buffer` from the opened file and returns
// how many: 0 at the file's end, or when it fails, after saying why in
// `problem`.
using ReadSome = std::function<std::size_t(char* buffer, std::size_t count, wxString& problem)>;

// Fills in the bytes of a regular file the platform found to be
// `reportedSize` bytes long, or why it cannot be used.
void ReadBoundedFile(SettingsFile& settings, unsigned long long reportedSize, std::size_t maximumBytes,
                     const ReadSome& readSome);

} // namespace platform
