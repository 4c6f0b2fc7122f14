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

// Where the program's own settings file is: <program name>.ini beside it;
// empty when the program cannot tell where it is.
wxString SettingsFilePath();

// The settings file at `path`: opened once, refusing a link at its name and
// anything but a regular file, and read within the size cap. When nothing
// is there, a file whose name shows that Windows hid its extension stands
// in for it, as a problem; else the result's path is empty.
SettingsFile ReadSettingsFile(const wxString& path);
