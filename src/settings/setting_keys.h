#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

struct Settings;

// The game command line without a settings file, byte for byte: the
// Program row's value, a blank and the Arguments' compiled-in value around
// the ModDirectory row's (the unit tests hold them to each other).
inline constexpr char GAME_COMMAND_LINE[] =
    "quake3.exe +set vm_cgame 2 +set vm_game 2 +set vm_ui 2 "
    "+set fs_game vostrelan +set r_fullscreen 1";

// The wait between starting the game and the splash, from the build (see
// CMakeLists.txt): the wait row's value. Defined in setting_keys.cpp, the
// one source compiled with the build's values, so that every other source
// is compiled once for every variant of the program.
extern const unsigned long GAME_START_WAIT_MILLISECONDS;

// What a key's value is, which decides its rule (setting_rules.h,
// CheckSetting), what --check looks at for it, and what a clash with the
// marker means.
enum class SettingKind
{
    Program,      // the game, relative to the installation
    Arguments,    // the game's arguments, as the game reads them
    ModDirectory, // a directory in the installation, also the game's fs_game
    Milliseconds, // a whole number of milliseconds
    Picture,      // a picture file in the mod directory, read by the picture loader,
                  // with an optional double-size copy for screens at twice the scale
    Icon,         // a picture file in the mod directory for the window's icon, one size
    Marker,       // the marker file in the mod directory
    Text,         // a text shown as it is
    Label,        // a control's label, '&' marking its access key
    Page          // a web page's address
};

// One key of the settings file. The rows (setting_keys.cpp) are the only
// place a key is named; everything else reaches a key through its row
// (KeyOf, FindKey). A new key is a row, its member in Settings, its use,
// its tests and its lines in docs/frontend-settings-example.ini.
struct SettingKey
{
    const char* section;
    const char* name;
    SettingKind kind;
    // Whether the key may also be given for one language (Title[de]): the
    // game and the marker serve every language alike.
    bool perLanguage;
    // Where the value goes; the wait's number is Settings::waitMilliseconds.
    wxString Settings::*member;
    // The value a start has without the key; nullptr where it follows from
    // other keys (the arguments follow the mod directory) or from the build
    // (the wait), or where a start without the key has no value (a file
    // that is then not read).
    const char* compiledIn;
    // The longest value, in characters, where the kind's rule has no bound of
    // its own.
    std::size_t maxLength;
};

// Every key, [Game]'s first, then [Splash]'s.
const std::vector<SettingKey>& SettingKeys();

// Whether a key of `kind` names a picture in the mod directory.
bool NamesAPicture(SettingKind kind);

// Whether a key of `kind` decides what a start launches (the game, its
// arguments, its mod, the wait before the splash): a mistake there leaves
// the front end nothing it may start. A section with such a key is the
// launch's too.
bool ShapesTheLaunch(SettingKind kind);
bool SectionShapesTheLaunch(const wxString& section);

// The row of a key by its section and name, ignoring case; nullptr if none.
const SettingKey* FindKey(const wxString& section, const wxString& name);

// The row whose value goes to `member`.
const SettingKey& KeyOf(wxString Settings::*member);
// The wait's row.
const SettingKey& WaitKey();

// The sections the rows name, in the rows' order.
std::vector<wxString> SettingSections();

// Every key's compiled-in value into `settings`, in the rows' order.
void SetCompiledInValues(Settings& settings);
// The compiled-in value of `key` into `settings`; arguments follow the mod
// directory `settings` has by then.
void SetCompiledInValue(const SettingKey& key, Settings& settings);
