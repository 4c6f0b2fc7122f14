/*
 * Derives the command line and paths from the members on each call, so a later change to a member
 * shows in the next result. Paths are joined with backslashes first, and the Local variants hand
 * the finished string to platform::LocalPath.
 */
#include "settings/settings.h"

#include <wx/filename.h>

#include "platform/platform.h"
#include "settings/setting_keys.h"

// sizeof counts the terminator, as COMMAND_LINE_CAPACITY does.
static_assert(sizeof(GAME_COMMAND_LINE) <= COMMAND_LINE_CAPACITY,
              "the compiled-in game command line must be within the bound a settings file's is held to");

Settings::Settings() : waitMilliseconds(0)
{
    SetCompiledInValues(*this);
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

wxString DoubleSizePictureName(const wxString& pictureName)
{
    wxFileName name(pictureName);
    name.SetName(name.GetName() + "@2x");
    return name.GetFullPath();
}
