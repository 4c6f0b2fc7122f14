#pragma once

#include <vector>

#include <wx/string.h>

struct Settings;

// The game command line without a settings file, byte for byte: the
// Program row's value, a blank and the Arguments row's around the
// ModDirectory row's (the unit tests hold them to each other).
inline constexpr char GAME_COMMAND_LINE[] =
    "quake3.exe +set vm_cgame 2 +set vm_game 2 +set vm_ui 2 "
    "+set fs_game vostrelan +set r_fullscreen 1";

// The wait between starting the game and the splash, from the build (see
// CMakeLists.txt): the WaitMilliseconds row's value. Defined in
// setting_keys.cpp, the one source compiled with the build's values, so
// that every other source is compiled once for every variant of the program.
extern const unsigned long GAME_START_WAIT_MILLISECONDS;

// One key of the settings file: where it stands, the value a start has
// without it, and the rule that takes the file's value. The rows
// (setting_keys.cpp) are the only place a key is named; a new key is a row,
// its member in Settings, its rule (setting_rules.h), its tests and its
// lines in docs/frontend-settings-example.ini.
struct SettingKey
{
    const char* section;
    const char* name;
    // Sets the compiled-in value. Rows run in order, so a value that
    // follows another key's (Arguments follow ModDirectory) comes after it.
    void (*setCompiledIn)(Settings& settings);
    // Takes `value`, as the file holds it, into `settings` when the key's
    // rule accepts it; else leaves `settings` alone and says why not.
    wxString (*take)(const wxString& value, Settings& settings);
    // Whether the key may also be given for one language (Title[de]): the
    // texts, the picture and the page; the game and the marker serve every
    // language alike.
    bool perLanguage = false;
};

// Every key, [Game]'s first, then [Splash]'s.
const std::vector<SettingKey>& SettingKeys();
