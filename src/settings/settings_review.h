#pragma once

#include "settings/languages.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/settings_finding.h"

#include <map>
#include <vector>

#include <wx/string.h>

// What a settings file (settings_file.h) may hold: the sections and keys of
// the rows in setting_keys.cpp (docs/frontend-settings-example.ini
// describes each). The keys whose rows allow it may also be given for one
// language, the language in brackets as locale names write it
// (Title[pt_BR]; languages.h). Every key is optional (names are not
// case-sensitive); what is left out keeps its compiled-in value, and the
// arguments left out follow the mod directory. Values are taken as written:
// no quotes, escapes or environment variables are expanded, so a value in
// quotes or with a comment after it is refused (the arguments aside, which
// the game reads), as are arguments whose fs_game names another directory
// than the mod directory.

// A value the file gives a key for one language (Title[de] = ...).
struct LanguageValue
{
    LanguageTag tag;
    wxString value;
    int line = 0;
};

// Everything the file says, and everything wrong with it, in the file's
// order. An error refuses its value (or, where it leaves the launch unknown,
// the start: RefusesTheStart); warnings do not. The keys whose values
// were refused keep their compiled-in values; when the file cannot be used
// at all (`unreadable`: no text the reader can take, or a file that could
// not be read), no key was read. Keys under a section that is none of these
// settings', or before any section, were read by no rule (`sectionsLost`):
// what they meant to set is not known.
struct SettingsReview
{
    wxString path; // the file's, empty when the program has none
    Settings settings;
    std::vector<SettingsFinding> errors;
    std::vector<SettingsFinding> warnings;
    std::vector<const SettingKey*> refusedKeys;
    // Each key the file gave a plain value to (its rule took it or not),
    // with its line.
    std::map<const SettingKey*, int> keyLines;
    // The values given for one language, by key, each taken by the key's
    // rule, in the file's order.
    std::map<const SettingKey*, std::vector<LanguageValue>> languageValues;
    bool unreadable = false;
    bool sectionsLost = false;

    // Whether the file gave `key` a value its rule refused.
    bool Refused(const SettingKey& key) const;

    // Whether the file wrote `key` under its section, and its line there
    // (0 when it did not).
    bool Written(const SettingKey& key) const { return LineOf(key) != 0; }
    int LineOf(const SettingKey& key) const;

    // Whether the value `key` has is the one the mod maker meant: the file
    // was read, the key's value was not refused, and no part of the file
    // that might have set it was lost.
    bool Known(const SettingKey& key) const;

    // Every language the file gives a value for, in the order the file
    // first names them.
    std::vector<LanguageTag> Languages() const;

    // What a player whose system asks for `languages` (most wanted first)
    // gets: each key the value for the language that chooses it
    // (ChooseTag), else its plain one.
    Settings SettingsFor(const std::vector<LanguageTag>& languages) const;
    // The line of the value of `key` that SettingsFor gives them (0 when the
    // file did not write it).
    int LineFor(const SettingKey& key, const std::vector<LanguageTag>& languages) const;
    // How the file named `key` on `line`: "Picture[de]" for a language's
    // value there, else the plain "Picture".
    wxString NameOn(const SettingKey& key, int line) const;

    // Whether `finding` leaves a start nothing it may launch: an error about
    // a key that shapes the launch (ShapesTheLaunch), or one whose key or
    // section is not known. An error about the window alone does not: the
    // refused key keeps its compiled-in value, an unknown key of the
    // window's section is left out, and the game starts as the file says.
    static bool RefusesTheStart(const SettingsFinding& finding);

    // What a start shows when the file refuses it: the first error that
    // does (for a player's start, one that leaves nothing to launch; for a
    // mod maker's preview, any) as a sentence with the file and its line,
    // and that the game was not started, with control characters shown
    // (WithControlCharactersShown). Empty when the start may go on.
    enum class Refuse
    {
        WhenNothingCanStart,
        OnAnyError
    };
    wxString Refusal(Refuse when = Refuse::WhenNothingCanStart) const;
};

// The review of the file read; without a file, the compiled-in settings
// and no finding.
SettingsReview ReviewSettings(const SettingsFile& file);
