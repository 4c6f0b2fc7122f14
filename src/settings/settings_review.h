#pragma once

#include "settings/languages.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

#include <map>
#include <vector>

#include <wx/string.h>

// What a settings file (settings_file.h) may hold, read by the toolkit's own
// reader (wxFileConfig):
//
//   [Game]   Program, Arguments, ModDirectory, WaitMilliseconds
//   [Splash] Picture, Marker, Title, ExitButton, WebPageButton, CheckBox, WebPage
//
// The texts, Picture and WebPage may also be given for one language, the
// language in brackets as locale names write it (Title[pt_BR]; languages.h).
// Every key is optional (names are not case-sensitive); what is left out
// keeps its compiled-in value (setting_keys.h), and Arguments left out
// follow ModDirectory. Values are taken as written: no quotes, escapes or
// environment variables are expanded, so a value in quotes or with a comment
// after it is refused (Arguments aside, which the game reads), as are
// Arguments whose fs_game names another directory than ModDirectory.
// docs/frontend-settings-example.ini describes every key.

// One thing wrong with the file: a clause that can follow the file's name
// and a colon, and the line to mend (0 when it is the whole file's). The
// reader's own complaints begin with their line ("line 3: ...").
struct SettingsFinding
{
    wxString text;
    int line = 0;
};

// A value the file gives a key for one language (Title[de] = ...).
struct LanguageValue
{
    LanguageTag tag;
    wxString value;
    int line = 0;
};

// Everything the file says, and everything wrong with it: first what the
// reader complained of, then the sections and their keys in the reader's
// order (by name, not by line); each finding carries its line, which the
// front end's own scan of the text finds (the reader keeps none). Any error
// refuses the file; warnings do not. The keys whose values were refused keep
// their compiled-in values and are named in `refusedKeys`; when the file
// cannot be used at all (`unreadable`: no text the reader can take, or a file
// that could not be read), no key was read. Keys under a section that is
// none of these settings', or before any section, were read by no rule
// (`sectionsLost`): what they meant to set is not known.
struct SettingsReview
{
    wxString path; // the file's, empty when the program has none
    Settings settings;
    std::vector<SettingsFinding> errors;
    std::vector<SettingsFinding> warnings;
    std::vector<wxString> refusedKeys;
    // Each key the file gave a value to (its rule took it or not), by its
    // row's name, with its line.
    std::map<wxString, int> keyLines;
    // The values given for one language, by the key's row name, each
    // taken by the key's rule, in the file's order.
    std::map<wxString, std::vector<LanguageValue>> languageValues;
    bool unreadable = false;
    bool sectionsLost = false;

    // Whether the file gave `key` a value its rule refused.
    bool Refused(const wxString& key) const;

    // Whether the file wrote `key` under its section, and its line there
    // (0 when it did not).
    bool Written(const wxString& key) const { return LineOf(key) != 0; }
    int LineOf(const wxString& key) const;

    // Every language the file gives a value for, in the order the file
    // first names them.
    std::vector<LanguageTag> Languages() const;

    // What a player whose system asks for `languages` (most wanted first)
    // gets: each key the value for the language that chooses it
    // (ChooseTag), else its plain one.
    Settings SettingsFor(const std::vector<LanguageTag>& languages) const;
    // The line of the value of `key` that SettingsFor gives them (0 when the
    // file did not write it).
    int LineFor(const wxString& key, const std::vector<LanguageTag>& languages) const;
    // How the file named `key` on `line`: "Picture[de]" for a language's
    // value there, else the plain "Picture".
    wxString NameOn(const wxString& key, int line) const;

    // What a start shows when the file is refused: the file, the first
    // error, and that nothing starts, with control characters shown
    // (WithControlCharactersShown). Empty when nothing refuses the file.
    wxString Refusal() const;
};

// The review of the file read; without a file, the compiled-in settings
// and no finding.
SettingsReview ReviewSettings(const SettingsFile& file);
