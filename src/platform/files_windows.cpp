#include "platform/platform.h"

#include "platform/bounded_read.h"

#include <string>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace platform
{

namespace
{

// What others may do with a file while the front end holds it open. The
// picture is shared as the C runtime's open shares, renaming included; the
// marker as the C runtime's open shares; the settings file with readers
// only, so that the bytes read are the file's bytes at one moment.
constexpr DWORD SHARED_WITH_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD SHARED_FOR_READING_AND_WRITING = FILE_SHARE_READ | FILE_SHARE_WRITE;
constexpr DWORD SHARED_FOR_READING = FILE_SHARE_READ;

// The marker's opens never let a pipe's server act as the player (only
// identify it).
constexpr DWORD IDENTIFY_ONLY = SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION;

OpenedFile Refused(OpenedFile::Status status, const wxString& reason)
{
    OpenedFile result;
    result.status = status;
    result.reason = reason;
    return result;
}

// The system's message ends its sentence; whoever shows the reason adds its
// own end.
wxString SystemReason(DWORD error)
{
    wxString reason = wxSysErrorMsgStr(error);
    reason.Trim().RemoveLast(reason.EndsWith(".") ? 1 : 0);
    return reason;
}

// The one open for reading. A pipe or a device opens too (a directory does
// not, without backup semantics); only a file on a disk counts, and with
// links refused the link itself (a reparse point) is opened and refused. The
// handle is not inheritable (no security attributes); wxFile works on the C
// runtime's descriptors, which then owns the handle.
OpenedFile OpenForReading(const wxString& path, LinkAtName link, DWORD sharing, DWORD flags)
{
    const DWORD linkFlag = link == LinkAtName::Refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
    const HANDLE handle = CreateFileW(path.wc_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL | flags | linkFlag, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
    {
        const DWORD error = GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return Refused(missing ? OpenedFile::Status::Missing : OpenedFile::Status::Failed, SystemReason(error));
    }
    BY_HANDLE_FILE_INFORMATION information;
    DWORD notAFile = FILE_ATTRIBUTE_DIRECTORY;
    if (link == LinkAtName::Refuse)
        notAFile |= FILE_ATTRIBUTE_REPARSE_POINT;
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & notAFile) != 0)
    {
        CloseHandle(handle);
        return Refused(OpenedFile::Status::NotRegular, "it is not a regular file");
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0)
    {
        CloseHandle(handle);
        return Refused(OpenedFile::Status::Failed, "it could not be opened");
    }
    OpenedFile result;
    result.status = OpenedFile::Status::Opened;
    result.file = std::make_unique<wxFile>(descriptor);
    return result;
}

bool IsDirectory(const wxString& path)
{
    const DWORD attributes = GetFileAttributesW(path.wc_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Windows once let programs of the game's era write into a protected
// installation (below Program Files, say) by redirecting a refused write to
// a per-user copy, <local application data>\VirtualStore\<full path without
// its drive>, and serving later reads from there. It never does that for a
// 64-bit program like this one, so the front end keeps the same place
// itself: a marker written by an older front end stays in force, and a
// standard user's tick is kept. Returns an empty string where Windows would
// not redirect either (a network share) or the folder is unknown.
wxString VirtualStoreCopyOf(const wxString& path)
{
    const DWORD needed = GetFullPathNameW(path.wc_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return {};
    std::wstring fullPath(needed, L'\0');
    const DWORD length = GetFullPathNameW(path.wc_str(), needed, &fullPath[0], nullptr);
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
    return wxString(copy);
}

// Opens `path` for writing, created if absent, without following a link
// (a reparse point) at its own name, and truncates it once it is known to
// be a plain file. Returns -1 with `error` set when the system refused the
// open, or with `error` 0 when something else is there, which is logged.
int OpenForWriting(const wxString& path, DWORD& error)
{
    error = 0;
    const HANDLE file = CreateFileW(path.wc_str(), GENERIC_WRITE, SHARED_FOR_READING_AND_WRITING, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | IDENTIFY_ONLY | FILE_FLAG_OPEN_REPARSE_POINT,
                                    nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        error = GetLastError();
        return -1;
    }
    BY_HANDLE_FILE_INFORMATION information;
    const wxChar* reason = nullptr;
    if (GetFileType(file) != FILE_TYPE_DISK)
        reason = wxT("it is a device or pipe, not a file");
    else if (!GetFileInformationByHandle(file, &information))
        reason = wxT("it cannot be examined");
    else if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        reason = wxT("it is a link (a reparse point), not a file");
    else if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        reason = wxT("it is a directory");
    // Written through another name, the write would land in a file that
    // may be the player's own, wherever the game's directory lets others
    // make links.
    else if (information.nNumberOfLinks != 1)
        reason = wxT("it has other names (hard links)");
    // A file just made is empty, and Wine cannot even truncate that on a
    // full disk: then the write's own failure is the one to report.
    else if ((information.nFileSizeHigh != 0 || information.nFileSizeLow != 0) && !SetEndOfFile(file))
        reason = wxT("it cannot be truncated");
    int descriptor = -1;
    if (reason == nullptr)
    {
        descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
        if (descriptor < 0)
            reason = wxT("no descriptor is left for it");
    }
    if (reason != nullptr)
    {
        wxLogError(_("can't create file '%s': %s"), path, reason);
        CloseHandle(file);
    }
    return descriptor;
}

} // namespace

OpenedFile OpenRegularFile(const wxString& path, LinkAtName link)
{
    return OpenForReading(path, link, SHARED_WITH_ALL, 0);
}

OpenedFile ReadRegularFile(const wxString& path, std::size_t maximumBytes, std::string& bytes)
{
    // A 64-bit program's reads are never redirected to VirtualStore, so this
    // is the installation's own file: a standard user cannot put another in
    // its place.
    OpenedFile result = OpenForReading(path, LinkAtName::Refuse, SHARED_FOR_READING, 0);
    // Windows refuses to open a directory as a file by itself; say what is
    // there rather than the bare refusal.
    if (result.status == OpenedFile::Status::Failed && IsDirectory(path))
        return Refused(OpenedFile::Status::NotRegular, "it is not a regular file");
    if (!result.file)
        return result;
    const HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(result.file->fd()));
    const auto readSome = [file](char* buffer, std::size_t count, wxString& reason) -> std::size_t {
        // At most the bound and one byte: a DWORD holds it.
        DWORD got = 0;
        if (ReadFile(file, buffer, static_cast<DWORD>(count), &got, nullptr))
            return got;
        reason = SystemReason(GetLastError());
        return 0;
    };
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size))
        result = Refused(OpenedFile::Status::Failed, SystemReason(GetLastError()));
    else // A file's size is never negative.
        ReadBounded(result, static_cast<unsigned long long>(size.QuadPart), maximumBytes, readSome, bytes);
    result.file.reset();
    return result;
}

bool CanReadRegularFile(const wxString& path)
{
    const auto canRead = [](const wxString& name) {
        return OpenForReading(name, LinkAtName::Follow, SHARED_FOR_READING_AND_WRITING, IDENTIFY_ONLY).file != nullptr;
    };
    if (canRead(path))
        return true;
    const wxString copy = VirtualStoreCopyOf(path);
    return !copy.empty() && canRead(copy);
}

CreatedFile CreateRegularFile(const wxString& path)
{
    CreatedFile created{nullptr, path};
    DWORD error;
    int descriptor = OpenForWriting(path, error);
    // A refusal is expected in a protected installation and has its answer
    // below; a player must not see it reported as a failure. A directory
    // refuses with the same code, but it is no protected installation.
    const bool refused = error == ERROR_ACCESS_DENIED && !IsDirectory(path);
    const wxString copy = refused ? VirtualStoreCopyOf(path) : wxString();
    if (!copy.empty())
    {
        created.path = copy;
        wxFileName::Mkdir(wxFileName(created.path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        descriptor = OpenForWriting(created.path, error);
    }
    if (descriptor >= 0)
        created.file = std::make_unique<wxFile>(descriptor);
    else if (error != 0)
        wxLogSysError(static_cast<long>(error), _("can't create file '%s'"), created.path);
    return created;
}

} // namespace platform
