#pragma once

#include "settings/settings.h"
#include "settings/settings_file.h"

#include <vector>

#include <wx/string.h>

// What a settings file (settings_file.h) may hold, read by the toolkit's own
// reader (wxFileConfig):
//
//   [Game]   Program, Arguments, ModDirectory, WaitMilliseconds
//   [Splash] Picture, Marker, Title, ExitButton, WebPageButton, CheckBox, WebPage
//
// Every key is optional (names are not case-sensitive); what is left out
// keeps its compiled-in value (setting_keys.h), and Arguments left out
// follow ModDirectory. Values are taken as written: no quotes, escapes or
// environment variables are expanded, so a value in quotes or with a comment
// after it is refused (Arguments aside, which the game reads), as are
// Arguments whose fs_game names another directory than ModDirectory.
// docs/frontend-settings-example.ini describes every key.

// Everything the file says, and everything wrong with it, each as a clause
// that can follow the file's name and a colon: first what the reader
// complained of, then the sections and their keys in the reader's order (by
// name, not by line). Any error refuses the file; warnings do not. The keys
// whose values were refused keep their compiled-in values and are named in
// `refusedKeys`; when the file cannot be used at all (`unreadable`: no text
// the reader can take, or a file that could not be read), no key was read.
struct SettingsReview
{
    wxString path; // the file's, empty when the program has none
    Settings settings;
    std::vector<wxString> errors;
    std::vector<wxString> warnings;
    std::vector<wxString> refusedKeys;
    bool unreadable = false;

    // Whether the file gave `key` a value its rule refused.
    bool Refused(const wxString& key) const;

    // What a start shows when the file is refused: the file, the first
    // error, and that nothing starts, with control characters shown
    // (WithControlCharactersShown). Empty when nothing refuses the file.
    wxString Refusal() const;
};

// The review of the file read; without a file, the compiled-in settings
// and no finding.
SettingsReview ReviewSettings(const SettingsFile& file);
