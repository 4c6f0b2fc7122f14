#pragma once

#include <wx/string.h>

// What one start of the front end uses: the compiled-in values of
// frontend_constants.h, or a mod maker's settings file's replacements for
// them (src/app/settings_file.h), already checked.
struct Settings
{
    // The game, relative to the installation and written the Windows way
    // ("bin\\mygame.exe"), and its arguments as one string.
    wxString gameProgram;
    wxString gameArguments;
    unsigned long waitMilliseconds;

    // Plain names: the mod directory in the installation, and the picture
    // and the marker in the mod directory.
    wxString modDirectory;
    wxString pictureName;
    wxString markerName;

    wxString title;
    wxString exitLabel;
    wxString webPageLabel;
    wxString dontShowAgainLabel;
    wxString webPageAddress;

    // The compiled-in values.
    static Settings Defaults();

    // The game's arguments when a settings file names another mod directory
    // but no arguments of its own.
    static wxString DefaultArgumentsFor(const wxString& modDirectory);

    // The game command line, program as given: what the launcher's buffer
    // has to hold.
    wxString CommandLine() const;

    // Relative to the working directory, the Windows way (".\\vostrelan");
    // platform::LocalPath gives the running platform's spelling.
    wxString ModDirectoryPath() const;
    wxString PicturePath() const;
    wxString MarkerPath() const;
};
