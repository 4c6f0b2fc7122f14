#pragma once

#include <cstddef>
#include <string>

#include <wx/string.h>

// A mod maker's settings: <program name>.ini beside the program (frontend.ini
// for frontend and frontend.exe, mymod.ini for a copy renamed mymod.exe), an
// INI file in UTF-8 that the toolkit's own reader (wxFileConfig) reads
// (settings_review.h says what it may hold).

// The settings file's size cap.
inline constexpr std::size_t SETTINGS_FILE_MAX_BYTES = 64 * 1024;

// The settings file beside the program, read whole. `path` is empty when the
// program has none; `problem`, when not empty, says why the file at `path`
// cannot be used (a mistaken name such as frontend.ini.txt counts).
struct SettingsFile
{
    wxString path;
    std::string bytes;
    wxString problem;
};

// Opens the file once, refusing a link at its name and anything but a
// regular file, and reads it within the size cap.
SettingsFile ReadSettingsFile();
