#pragma once

#include "settings/settings.h"

#include <cstddef>
#include <string>
#include <vector>

#include <wx/string.h>

// A mod maker's settings: <program name>.ini beside the program (frontend.ini
// for frontend and frontend.exe, mymod.ini for a copy renamed mymod.exe), an
// INI file in UTF-8 that the toolkit's own reader (wxFileConfig) reads:
//
//   [Game]   Program, Arguments, ModDirectory, WaitMilliseconds
//   [Splash] Picture, Marker, Title, ExitButton, WebPageButton, CheckBox, WebPage
//
// Every key is optional (names are not case-sensitive); what is left out
// keeps its compiled-in value, and Arguments left out follow ModDirectory.
// Values are taken as written: no quotes, escapes or environment variables
// are expanded, so a value in quotes or with a comment after it is refused
// (Arguments aside, which the game reads), as are Arguments whose fs_game
// names another directory than ModDirectory. docs/frontend-settings-example.ini describes every key.

inline constexpr std::size_t SETTINGS_FILE_MAX_BYTES = 64 * 1024;

// The settings to start with, or why the file was refused: then `refusal`
// names the file, the key or line and what is wrong, and nothing may start.
struct SettingsReading
{
    Settings settings;
    wxString refusal;
};

// The compiled-in settings when the program has no settings file beside it,
// else what its file says.
SettingsReading LoadSettings();

// The settings file beside the program, read whole. `path` is empty when the
// program has none; `problem`, when not empty, says why the file at `path`
// cannot be used (a mistaken name such as frontend.ini.txt counts).
struct SettingsFile
{
    wxString path;
    std::string bytes;
    wxString problem;
};
SettingsFile ReadSettingsFile();

// Everything the file's bytes say, and everything wrong with them, each as a
// clause that can follow the file's name and a colon: first what the reader
// complained of, then the sections and their keys in the reader's order (by
// name, not by line). Any error refuses the file (the first is what a start shows);
// warnings do not. The keys whose values were refused keep their compiled-in
// values and are named in `refusedKeys`; when the bytes are no text the
// reader can take (`unreadable`), no key was read at all.
struct SettingsReview
{
    Settings settings;
    std::vector<wxString> errors;
    std::vector<wxString> warnings;
    std::vector<wxString> refusedKeys;
    bool unreadable = false;
};
SettingsReview ReviewSettings(const std::string& bytes);

// The settings from the file's bytes; `fileName` is only for the messages.
SettingsReading ParseSettings(const std::string& bytes, const wxString& fileName);

// The refusal of the file `fileName` for `reason`, what is wrong with it.
SettingsReading RefusedSettings(const wxString& fileName, const wxString& reason);
