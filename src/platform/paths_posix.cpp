#include "platform/platform.h"

#include <climits>

#include <unistd.h>

namespace platform
{

wxString LocalPath(const wxString& windowsRelativePath)
{
    wxString path(windowsRelativePath);
    path.Replace("\\", "/");
    return path;
}

wxString ExecutablePath()
{
    char target[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", target, sizeof(target) - 1);
    if (length <= 0)
        return wxString();
    target[length] = '\0';
    // A path is the file system's bytes, which need not be UTF-8 (a folder
    // named in Latin-1, as an old archive unpacks): the toolkit's file name
    // conversion takes any bytes and gives the same ones back when the
    // settings file beside the program is opened.
    return wxString(target, *wxConvFileName, static_cast<std::size_t>(length));
}

wxString ExecutablePathWithExtension(const wxString& extension)
{
    // Programs here have no extension to replace: frontend reads frontend.ini.
    const wxString path = ExecutablePath();
    return path.empty() ? wxString() : path + "." + extension;
}

} // namespace platform
