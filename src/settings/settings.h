#pragma once

#include "common/frontend_constants.h"

#include <cstddef>

#include <wx/string.h>

// The launcher's buffer for the game command line, terminator included: a
// settings file's program and arguments must fit it (settings_file.cpp).
inline constexpr std::size_t COMMAND_LINE_CAPACITY = 4096;
static_assert(sizeof(GAME_COMMAND_LINE) <= COMMAND_LINE_CAPACITY,
              "the game command line must fit the launcher's buffer");

// What one start of the front end uses: the compiled-in values of
// frontend_constants.h, or a mod maker's settings file's replacements for
// them (settings_file.h), already checked. Each member is named after the
// settings file's key that sets it.
struct Settings
{
    // The game, relative to the installation and written the Windows way
    // ("bin\\mygame.exe"), and its arguments as one string.
    wxString gameProgram = GAME_PROGRAM;
    wxString gameArguments = DefaultArgumentsFor(MOD_DIRECTORY_NAME);
    unsigned long waitMilliseconds = GAME_START_WAIT_MILLISECONDS;

    // Plain names: the mod directory in the installation, and the picture
    // and the marker in the mod directory.
    wxString modDirectory = MOD_DIRECTORY_NAME;
    wxString pictureName = PICTURE_FILE_NAME;
    wxString markerName = MARKER_FILE_NAME;

    wxString title = SPLASH_TITLE;
    wxString exitButtonLabel = EXIT_BUTTON_LABEL;
    wxString webPageButtonLabel = WEB_PAGE_BUTTON_LABEL;
    wxString checkBoxLabel = CHECK_BOX_LABEL;
    wxString webPageAddress = WEB_PAGE_ADDRESS;

    // The game's arguments when a settings file names another mod directory
    // but no arguments of its own.
    static wxString DefaultArgumentsFor(const wxString& modDirectory);

    // The game command line, the program in the running platform's
    // spelling: what the launcher starts, and what its buffer has to hold.
    wxString CommandLine() const;

    // Relative to the working directory, the Windows way (".\\vostrelan"),
    // as a settings file's values are written.
    wxString ModDirectoryPath() const;
    wxString PicturePath() const;
    wxString MarkerPath() const;

    // The same paths in the running platform's spelling, for opening.
    wxString LocalModDirectoryPath() const;
    wxString LocalPicturePath() const;
    wxString LocalMarkerPath() const;
};
