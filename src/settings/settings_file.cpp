#include "settings/settings_file.h"

#include "platform/platform.h"

#include <wx/filename.h>

namespace
{

// Why the settings file that is there cannot be used, after its name.
wxString NotRead(const platform::OpenedFile& file)
{
    using Status = platform::OpenedFile::Status;
    switch (file.status)
    {
    case Status::NotRegular:
        return "is not a regular file";
    case Status::Link:
        return "is a link, not a regular file";
    case Status::TooLarge:
        return wxString::Format("is larger than %zu bytes", SETTINGS_FILE_MAX_BYTES);
    default:
        return "cannot be read: " + file.reason;
    }
}

// Notepad saves "frontend.ini" as frontend.ini.txt while Windows hides known
// extensions, and a mod maker who adds ".ini" to a name that already ends
// so makes frontend.ini.ini: the file meant as the settings, when nothing
// has the right name. Only whether something is at the name counts; it is
// never opened.
wxString MistakenName(const wxString& path)
{
    for (const char* extension : {".txt", ".ini"})
    {
        const wxString mistaken = path + extension;
        if (wxFileName::Exists(mistaken, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW))
            return mistaken;
    }
    return wxString();
}

} // namespace

wxString SettingsFilePath()
{
    return platform::ExecutablePathWithExtension("ini");
}

SettingsFile ReadSettingsFile(const wxString& path)
{
    SettingsFile settingsFile;
    if (path.empty())
        return settingsFile;
    const platform::OpenedFile file = platform::ReadRegularFile(path, SETTINGS_FILE_MAX_BYTES, settingsFile.bytes);
    if (file.status == platform::OpenedFile::Status::Missing)
    {
        settingsFile.path = MistakenName(path);
        if (!settingsFile.path.empty())
            settingsFile.problem = "Windows hid the extension: rename it to " + wxFileName(path).GetFullName();
        return settingsFile;
    }
    settingsFile.path = path;
    if (file.status != platform::OpenedFile::Status::Opened)
        settingsFile.problem = NotRead(file);
    return settingsFile;
}
