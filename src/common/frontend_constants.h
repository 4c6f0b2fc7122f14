#pragma once

#include <cstddef>

// The compiled-in values of the front end: a player's start reads nothing
// from its command line or its environment. The web host and the start-up wait come from the
// build (see CMakeLists.txt). A mod maker's settings file beside the program
// (src/settings/settings_file.h) may replace the game, its arguments, the wait,
// the names below and the window's texts and page; whatever it leaves out
// keeps the value given here, so that without the file the program behaves
// exactly as these values say.

// The game command line without a settings file, byte for byte. It is
// GAME_PROGRAM, a blank and the default arguments around MOD_DIRECTORY_NAME
// (the unit tests hold the two to each other).
inline constexpr char GAME_COMMAND_LINE[] =
    "quake3.exe +set vm_cgame 2 +set vm_game 2 +set vm_ui 2 "
    "+set fs_game vostrelan +set r_fullscreen 1";

inline constexpr char GAME_PROGRAM[] = "quake3.exe";
// Arguments left out of a settings file follow its mod directory.
inline constexpr char GAME_ARGUMENTS_BEFORE_MOD[] = "+set vm_cgame 2 +set vm_game 2 +set vm_ui 2 +set fs_game ";
inline constexpr char GAME_ARGUMENTS_AFTER_MOD[] = " +set r_fullscreen 1";

inline constexpr unsigned long GAME_START_WAIT_MILLISECONDS = FRONTEND_GAME_START_WAIT_MS;

// The picture and the marker lie in the mod directory, which lies in the
// working directory (the game installation; EnterInstallationDirectory makes
// sure of it when it can), not in the program's own directory. Settings
// builds their paths the Windows way, ".\\vostrelan\\yorvex1.bmp", and
// gives them in what the running platform opens as well.
inline constexpr char MOD_DIRECTORY_NAME[] = "vostrelan";
inline constexpr char PICTURE_FILE_NAME[] = "yorvex1.bmp";
inline constexpr char MARKER_FILE_NAME[] = "yorvex.cfg";

// The splash window's title and its controls' labels ('&' marks the access
// key).
inline constexpr char SPLASH_TITLE[] = "Yorvex";
inline constexpr char EXIT_BUTTON_LABEL[] = "  &Exit  ";
inline constexpr char WEB_PAGE_BUTTON_LABEL[] = "&Check it out";
inline constexpr char CHECK_BOX_LABEL[] = "Don't display this screen again";

inline constexpr int CONTROL_BAND_HEIGHT = 128;

// Written byte for byte, CR LF included, whatever the platform's line ends.
inline constexpr char MARKER_TEXT[] =
    "// Temporary file created by frontend, do not remove\r\n";
inline constexpr std::size_t MARKER_TEXT_LENGTH = sizeof(MARKER_TEXT) - 1;
static_assert(MARKER_TEXT_LENGTH == 54, "the marker file is 54 bytes");

// The host is checked at configure time to be a plain host name, because the
// address ends up inside a command for the platform's command interpreter
// (the same rule as a settings file's page, src/settings/setting_rules.h).
inline constexpr char WEB_PAGE_ADDRESS[] = "http://" FRONTEND_WEB_HOST "/yorvex";

// The splash window's controls. The Windows scenarios read the values back.
enum
{
    ID_EXIT_BUTTON = 0,
    ID_WEB_PAGE_BUTTON = 1,
    ID_CHECK_BOX = 2
};
