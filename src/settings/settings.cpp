#include "settings/settings.h"

#include "platform/platform.h"

wxString Settings::DefaultArgumentsFor(const wxString& modDirectory)
{
    return GAME_ARGUMENTS_BEFORE_MOD + modDirectory + GAME_ARGUMENTS_AFTER_MOD;
}

wxString Settings::CommandLine() const
{
    // Spelled for the platform, the program keeps its length: the check of
    // the line's length holds on every platform.
    return platform::LocalPath(gameProgram) + " " + gameArguments;
}

wxString Settings::ModDirectoryPath() const
{
    return ".\\" + modDirectory;
}

wxString Settings::PicturePath() const
{
    return ModDirectoryPath() + "\\" + pictureName;
}

wxString Settings::MarkerPath() const
{
    return ModDirectoryPath() + "\\" + markerName;
}

wxString Settings::LocalModDirectoryPath() const
{
    return platform::LocalPath(ModDirectoryPath());
}

wxString Settings::LocalPicturePath() const
{
    return platform::LocalPath(PicturePath());
}

wxString Settings::LocalMarkerPath() const
{
    return platform::LocalPath(MarkerPath());
}
