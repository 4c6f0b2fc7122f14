#pragma once

#include <cstddef>

// Every value the front end uses is compiled in: it reads nothing from its
// command line, its environment or a settings file. The web host and the
// start-up wait come from the build (see CMakeLists.txt).

inline constexpr char GAME_COMMAND_LINE[] =
    "quake3.exe +set vm_cgame 2 +set vm_game 2 +set vm_ui 2 "
    "+set fs_game vostrelan +set r_fullscreen 1";

inline constexpr unsigned long GAME_START_WAIT_MS = FRONTEND_GAME_START_WAIT_MS;

// The paths are written the Windows way, relative to the working directory
// (the game installation; EnterInstallationDirectory makes sure of it when
// it can), not to the program's own directory; platform::LocalPath turns
// them into what the running platform opens.
inline constexpr char MOD_DIRECTORY_NAME[] = "vostrelan";
inline constexpr char MOD_DIRECTORY_PATH[] = ".\\vostrelan";
inline constexpr char PICTURE_FILE_PATH[] = ".\\vostrelan\\yorvex1.bmp";
inline constexpr char MARKER_FILE_PATH[] = ".\\vostrelan\\yorvex.cfg";

inline constexpr int CONTROL_BAND_HEIGHT = 128;

// Written byte for byte, CR LF included, whatever the platform's line ends.
inline constexpr char MARKER_TEXT[] =
    "// Temporary file created by frontend, do not remove\r\n";
inline constexpr std::size_t MARKER_TEXT_LENGTH = sizeof(MARKER_TEXT) - 1;
static_assert(MARKER_TEXT_LENGTH == 54, "the marker file is 54 bytes");

// The host is checked at configure time to be a plain host name, because the
// address ends up inside a command for the platform's command interpreter.
inline constexpr char WEB_PAGE_ADDRESS[] = "http://" FRONTEND_WEB_HOST "/yorvex";
inline constexpr char WEB_PAGE_COMMAND[] = "start http://" FRONTEND_WEB_HOST "/yorvex";

enum
{
    ID_EXIT_BUTTON = 0,
    ID_CHECK_IT_OUT = 1,
    ID_DONT_SHOW_AGAIN = 2
};
