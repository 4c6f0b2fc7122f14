#pragma once

#include <cstddef>

// The marker's text and the identifiers of the window's controls, which the
// scenarios hold the program to. The settings' compiled-in values are
// the rows of src/settings/setting_keys.cpp, the window's layout is
// src/splash/control_layout.h, and the picture's bounds are
// src/picture/picture_bounds.h.

// Written byte for byte, CR LF included, whatever the platform's line ends.
inline constexpr char MARKER_TEXT[] =
    "// Temporary file created by frontend, do not remove\r\n";
inline constexpr std::size_t MARKER_TEXT_LENGTH = sizeof(MARKER_TEXT) - 1;
static_assert(MARKER_TEXT_LENGTH == 54, "the marker file is 54 bytes");

// The splash window's controls. The Windows scenarios read the values back.
enum
{
    ID_EXIT_BUTTON = 0,
    ID_WEB_PAGE_BUTTON = 1,
    ID_CHECK_BOX = 2
};
