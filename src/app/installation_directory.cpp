#include "app/installation_directory.h"

#include "common/frontend_constants.h"
#include "platform/platform.h"

#include <wx/filefn.h>
#include <wx/filename.h>

void EnterInstallationDirectory()
{
    if (wxDirExists(platform::LocalPath(MOD_DIRECTORY_PATH)))
        return;

    const wxString executableDirectory = platform::ExecutableDirectory();
    if (executableDirectory.empty())
        return;
    if (wxDirExists(wxFileName(executableDirectory, MOD_DIRECTORY_NAME).GetFullPath()))
        wxSetWorkingDirectory(executableDirectory);
}
