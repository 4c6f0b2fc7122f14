/*
 * Tests for the mod directory first here, then beside the executable, and moves the working
 * directory only on the second match.
 */
#include "app/installation_directory.h"

#include "platform/platform.h"

#include <wx/filefn.h>
#include <wx/filename.h>

void EnterInstallationDirectory(const Settings& settings)
{
    if (wxDirExists(settings.LocalModDirectoryPath()))
        return;

    const wxString executable = platform::ExecutablePath();
    // With an empty path, the test below would only look in the working directory again.
    if (executable.empty())
        return;
    const wxString executableDirectory = wxFileName(executable).GetPath();
    if (wxDirExists(wxFileName(executableDirectory, settings.modDirectory).GetFullPath()))
        wxSetWorkingDirectory(executableDirectory);
}
