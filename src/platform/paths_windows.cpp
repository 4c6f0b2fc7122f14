#include "platform/platform.h"

#include <string>

#include <wx/filename.h>

#include <windows.h>

namespace platform
{

wxString LocalPath(const wxString& windowsRelativePath)
{
    return windowsRelativePath;
}

wxString ExecutablePath()
{
    // The module's own file name, grown until it fits: an installation may
    // sit deeper than MAX_PATH and below a folder with any name.
    std::wstring path(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0)
            return wxString();
        if (length < path.size())
        {
            path.resize(length);
            return wxString(path);
        }
        path.resize(path.size() * 2);
    }
}

wxString ExecutablePathWithExtension(const wxString& extension)
{
    // frontend.exe reads frontend.ini; a copy renamed mymod.exe, mymod.ini.
    const wxString path = ExecutablePath();
    if (path.empty())
        return wxString();
    wxFileName withExtension(path);
    withExtension.SetExt(extension);
    return withExtension.GetFullPath();
}

} // namespace platform
