#pragma once

#include "settings/settings.h"

#include <cstddef>
#include <string>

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
// are expanded. docs/frontend-settings-example.ini describes every key.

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

// The settings from the file's bytes; `fileName` is only for the messages.
SettingsReading ParseSettings(const std::string& bytes, const wxString& fileName);

// The refusal of the file `fileName` for `reason`, what is wrong with it.
SettingsReading RefusedSettings(const wxString& fileName, const wxString& reason);
