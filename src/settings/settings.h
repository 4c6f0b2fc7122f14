#pragma once

#include <cstddef>

#include <wx/string.h>

// The game command line's bound in UTF-8 bytes, a terminator included: a
// settings file's program and arguments must fit it (settings_review.cpp),
// far within what Windows starts.
inline constexpr std::size_t COMMAND_LINE_CAPACITY = 4096;

// Where a mod keeps the double-size copy of the picture `pictureName`: "@2x"
// before the name's extension (yorvex1@2x.bmp beside yorvex1.bmp).
wxString DoubleSizePictureName(const wxString& pictureName);

// What one start of the front end uses: the compiled-in values (each key's
// row in setting_keys.cpp), or a mod maker's settings file's replacements
// for them (settings_review.h), already checked. Each member is named after
// the settings file's key that sets it.
struct Settings
{
    // Every key's compiled-in value.
    Settings();

    // The game, relative to the installation and written the Windows way
    // ("bin\\mygame.exe"), and its arguments as one string.
    wxString gameProgram;
    wxString gameArguments;
    unsigned long waitMilliseconds;

    // Plain names: the mod directory in the installation, and the picture,
    // the marker and the window's icon in the mod directory (no icon: the
    // platform's own).
    wxString modDirectory;
    wxString pictureName;
    wxString markerName;
    wxString iconName;

    wxString title;
    wxString exitButtonLabel;
    wxString webPageButtonLabel;
    wxString checkBoxLabel;
    wxString webPageAddress;

    // The game command line, the program in the running platform's
    // spelling: what the launcher starts.
    wxString CommandLine() const;

    // Relative to the working directory, the Windows way (".\\vostrelan"),
    // as a settings file's values are written.
    wxString ModDirectoryPath() const;
    wxString PicturePath() const;
    wxString MarkerPath() const;

    // The same paths in the running platform's spelling, for opening.
    wxString LocalModDirectoryPath() const;
    wxString LocalPicturePath() const;
};
