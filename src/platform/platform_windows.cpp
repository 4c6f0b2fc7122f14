#include "platform/platform.h"

#include "platform/bounded_read.h"

#include "common/frontend_constants.h"

#include <cstdlib>
#include <string>
#include <utility>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace platform
{

namespace
{

// Others may write the game's directory: what they plant at the marker's
// name must neither hang the start nor turn the front end's write against a
// file of the player's. Both opens share as the C runtime's do, and neither
// lets a pipe's server act as the player (only identify it).
constexpr DWORD MARKER_SHARING = FILE_SHARE_READ | FILE_SHARE_WRITE;
constexpr DWORD MARKER_FLAGS = FILE_ATTRIBUTE_NORMAL | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION;

// Only a file on a disk counts: a directory fails the open itself, and a
// pipe or device never gets as far as a read. Reading through a link is
// harmless, so a link to a file counts, as on the other platforms.
bool CanOpenForReading(const std::wstring& path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, MARKER_SHARING, nullptr, OPEN_EXISTING, MARKER_FLAGS,
                                    nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool onDisk = GetFileType(file) == FILE_TYPE_DISK;
    CloseHandle(file);
    return onDisk;
}

// Opens `path` for writing, created if absent, without following a link
// (a reparse point) at its own name, and truncates it once it is known to
// be a plain file. Returns -1 with `error` set when the system refused the
// open, or with `error` 0 when something else is there, which is logged.
int OpenMarkerDescriptor(const wxString& path, DWORD& error)
{
    error = 0;
    const HANDLE file = CreateFileW(path.ToStdWstring().c_str(), GENERIC_WRITE, MARKER_SHARING, nullptr, OPEN_ALWAYS,
                                    MARKER_FLAGS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        error = GetLastError();
        return -1;
    }
    BY_HANDLE_FILE_INFORMATION information;
    const wxChar* problem = nullptr;
    if (GetFileType(file) != FILE_TYPE_DISK)
        problem = wxT("it is a device or pipe, not a file");
    else if (!GetFileInformationByHandle(file, &information))
        problem = wxT("it cannot be examined");
    else if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        problem = wxT("it is a link (a reparse point), not a file");
    else if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        problem = wxT("it is a directory");
    // Written through another name, the write would land in a file that
    // may be the player's own, wherever the game's directory lets others
    // make links.
    else if (information.nNumberOfLinks != 1)
        problem = wxT("it has other names (hard links)");
    // A file just made is empty, and Wine cannot even truncate that on a
    // full disk: then the write's own failure is the one to report.
    else if ((information.nFileSizeHigh != 0 || information.nFileSizeLow != 0) && !SetEndOfFile(file))
        problem = wxT("it cannot be truncated");
    int descriptor = -1;
    if (problem == nullptr)
    {
        descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
        if (descriptor < 0)
            problem = wxT("no descriptor is left for it");
    }
    if (problem != nullptr)
    {
        wxLogError(_("can't create file '%s': %s"), path, problem);
        CloseHandle(file);
    }
    return descriptor;
}

// Windows once let programs of the game's era write into a protected
// installation (below Program Files, say) by redirecting a refused write to
// a per-user copy, <local application data>\VirtualStore\<full path without
// its drive>, and serving later reads from there. It never does that for a
// 64-bit program like this one, so the front end keeps the same place
// itself: a marker written by an older front end stays in force, and a
// standard user's tick is kept. Returns an empty string where Windows would
// not redirect either (a network share) or the folder is unknown.
std::wstring VirtualStoreCopyOf(const std::wstring& path)
{
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return {};
    std::wstring fullPath(needed, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), needed, &fullPath[0], nullptr);
    if (length == 0 || length >= needed)
        return {};
    fullPath.resize(length);
    if (fullPath.size() < 3 || fullPath[1] != L':' || fullPath[2] != L'\\')
        return {};

    PWSTR localAppData = nullptr;
    const HRESULT found = SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &localAppData);
    std::wstring copy;
    if (SUCCEEDED(found))
        copy = std::wstring(localAppData) + L"\\VirtualStore" + fullPath.substr(2);
    CoTaskMemFree(localAppData);
    return copy;
}

bool IsDirectory(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

wxString LocalPath(const wxString& windowsRelativePath)
{
    return windowsRelativePath;
}

bool CanOpenMarker(const wxString& path)
{
    const std::wstring marker = path.ToStdWstring();
    if (CanOpenForReading(marker))
        return true;
    const std::wstring copy = VirtualStoreCopyOf(marker);
    return !copy.empty() && CanOpenForReading(copy);
}

MarkerFile CreateMarker(const wxString& marker)
{
    MarkerFile opened{nullptr, marker};
    DWORD error;
    int descriptor = OpenMarkerDescriptor(marker, error);
    // A refusal is expected in a protected installation and has its answer
    // below; a player must not see it reported as a failure. A directory
    // refuses with the same code, but it is no protected installation.
    const bool refused = error == ERROR_ACCESS_DENIED && !IsDirectory(marker.ToStdWstring());
    const std::wstring copy = refused ? VirtualStoreCopyOf(marker.ToStdWstring()) : std::wstring();
    if (!copy.empty())
    {
        opened.path = wxString(copy);
        wxFileName::Mkdir(wxFileName(opened.path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        descriptor = OpenMarkerDescriptor(opened.path, error);
    }
    if (descriptor >= 0)
        opened.file = std::make_unique<wxFile>(descriptor);
    else if (error != 0)
        wxLogSysError(static_cast<long>(error), _("can't create file '%s'"), opened.path);
    return opened;
}

void SleepMilliseconds(unsigned long milliseconds)
{
    ::Sleep(milliseconds);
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

wxString SettingsFilePath()
{
    // frontend.exe reads frontend.ini; a copy renamed mymod.exe, mymod.ini.
    const wxString path = ExecutablePath();
    if (path.empty())
        return wxString();
    wxFileName settings(path);
    settings.SetExt("ini");
    return settings.GetFullPath();
}

SettingsFile ReadSettingsFile(const wxString& path, std::size_t maximumBytes)
{
    // A 64-bit program's reads are never redirected to VirtualStore, so this
    // is the installation's own file: a standard user cannot put another in
    // its place.
    SettingsFile settings;
    const HANDLE file = CreateFileW(path.wc_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        const DWORD error = GetLastError();
        settings.found = error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
        settings.problem = IsDirectory(path.ToStdWstring()) ? wxString("is not a regular file")
                                                            : "cannot be read: " + wxSysErrorMsgStr(error);
        return settings;
    }
    settings.found = true;
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information) ||
        (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
        settings.problem = "is not a regular file";
    else
    {
        const auto readSome = [file](char* buffer, std::size_t count, wxString& problem) -> std::size_t {
            // At most the bound and one byte: a DWORD holds it.
            DWORD got = 0;
            if (ReadFile(file, buffer, static_cast<DWORD>(count), &got, nullptr))
                return got;
            problem = "cannot be read: " + wxSysErrorMsgStr(GetLastError());
            return 0;
        };
        const unsigned long long size =
            static_cast<unsigned long long>(information.nFileSizeHigh) << 32 | information.nFileSizeLow;
        ReadBoundedFile(settings, size, maximumBytes, readSome);
    }
    CloseHandle(file);
    return settings;
}

void RunWebPageCommand(const wxString& address)
{
    // The toolkit's own shell call, but with the interpreter's console
    // window hidden: otherwise every press flashes a black window on the
    // player's desktop. Same interpreter (COMSPEC, read the way the toolkit
    // reads it), same command line, same wait.
    const wxChar* interpreter = wxGetenv(wxT("COMSPEC"));
    if (interpreter == nullptr)
        interpreter = wxT("\\COMMAND.COM");
    // The address holds nothing cmd reads as syntax (setting_rules::CheckWebPage).
    const wxString commandLine = wxString::Format(wxT("%s /c start %s"), interpreter, address);
    wxExecute(commandLine, wxEXEC_SYNC | wxEXEC_HIDE_CONSOLE);
}

} // namespace platform
