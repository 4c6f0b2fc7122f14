#include "platform/platform.h"

#include "platform/bounded_read.h"

#include <string>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <windows.h>
#include <winternl.h>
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

// Opens `name` in `directory`, or the path `name` when `directory` is null,
// as CreateFileW does with these arguments: a directory is opened only with
// backup semantics, and a failure leaves the system's error in
// GetLastError. In a held directory the name is looked up relative to the
// handle (NtCreateFile with RootDirectory), never along the directory's path
// again; a directory that could not be held fails with its reason.
HANDLE OpenIn(const HeldDirectory* directory, const wxString& name, DWORD access, DWORD sharing, DWORD disposition,
              DWORD flags)
{
    if (directory == nullptr)
        return CreateFileW(name.wc_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL | flags,
                           nullptr);
    if (directory->OpenError() != 0)
    {
        SetLastError(static_cast<DWORD>(directory->OpenError()));
        return INVALID_HANDLE_VALUE;
    }
    std::wstring wideName(name.wc_str());
    UNICODE_STRING objectName;
    objectName.Buffer = &wideName[0];
    // Names are single names of a bounded length (the settings' rules).
    objectName.Length = objectName.MaximumLength = static_cast<USHORT>(wideName.size() * sizeof(wchar_t));
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &objectName, OBJ_CASE_INSENSITIVE,
                               reinterpret_cast<HANDLE>(directory->Handle()), nullptr);
    SECURITY_QUALITY_OF_SERVICE identifyOnly{sizeof identifyOnly, SecurityIdentification, SECURITY_STATIC_TRACKING,
                                             FALSE};
    if ((flags & SECURITY_SQOS_PRESENT) != 0)
        attributes.SecurityQualityOfService = &identifyOnly;
    ULONG options = FILE_SYNCHRONOUS_IO_NONALERT;
    options |= (flags & FILE_FLAG_BACKUP_SEMANTICS) != 0 ? FILE_OPEN_FOR_BACKUP_INTENT : FILE_NON_DIRECTORY_FILE;
    if ((flags & FILE_FLAG_OPEN_REPARSE_POINT) != 0)
        options |= FILE_OPEN_REPARSE_POINT;
    HANDLE handle = INVALID_HANDLE_VALUE;
    IO_STATUS_BLOCK status;
    const ULONG ntDisposition = disposition == CREATE_NEW ? FILE_CREATE : FILE_OPEN;
    const NTSTATUS result = NtCreateFile(&handle, access | SYNCHRONIZE | FILE_READ_ATTRIBUTES, &attributes, &status,
                                         nullptr, FILE_ATTRIBUTE_NORMAL, sharing, ntDisposition, options, nullptr, 0);
    if (result < 0)
    {
        SetLastError(RtlNtStatusToDosError(result));
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

bool IdentityOf(HANDLE file, FileIdentity& identity, BY_HANDLE_FILE_INFORMATION& information)
{
    if (!GetFileInformationByHandle(file, &information))
        return false;
    identity.device = information.dwVolumeSerialNumber;
    identity.index = (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    return true;
}

// The one open for reading, of `name` in `directory` or of the path `name`.
// A pipe or a device opens too (a directory does not, without backup
// semantics); only a file on a disk counts, and with links refused the link
// itself (a reparse point) is opened and refused. The handle is not
// inheritable (no security attributes); wxFile works on the C runtime's
// descriptors, which then owns the handle.
OpenedFile OpenForReading(const HeldDirectory* directory, const wxString& name, LinkAtName link, DWORD sharing,
                          DWORD flags)
{
    const DWORD linkFlag = link == LinkAtName::Refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
    const HANDLE handle = OpenIn(directory, name, GENERIC_READ, sharing, OPEN_EXISTING, flags | linkFlag);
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

// Whether a directory is at `name` (in `directory`, or a path), itself and
// not what a link there leads to.
bool IsDirectory(const HeldDirectory* directory, const wxString& name)
{
    const HANDLE handle = OpenIn(directory, name, FILE_READ_ATTRIBUTES, SHARED_WITH_ALL, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION information;
    FileIdentity identity;
    const bool isDirectory =
        IdentityOf(handle, identity, information) && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    CloseHandle(handle);
    return isDirectory;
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

// Why the file a handle holds is no file to write the marker into, or
// nullptr: a device or pipe, a link (a reparse point) or a directory.
const wxChar* NotAPlainFile(HANDLE file, FileIdentity& identity, BY_HANDLE_FILE_INFORMATION& information)
{
    if (GetFileType(file) != FILE_TYPE_DISK)
        return wxT("it is a device or pipe, not a file");
    if (!IdentityOf(file, identity, information))
        return wxT("it cannot be examined");
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return wxT("it is a link (a reparse point), not a file");
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return wxT("it is a directory");
    return nullptr;
}

// Opens `name` in `directory` for writing without opening for writing
// anything but a plain file: the name is first only looked up (attributes
// alone, a reparse point as itself), and what is there judged; an existing
// file is then opened again through that handle, so the very file looked up,
// and a missing one is made as new, which opens nothing that took the name
// meanwhile (that is looked up in turn, once). Returns the handle, or
// INVALID_HANDLE_VALUE with `reason` set when something else is there, or
// with the system's error in GetLastError.
HANDLE OpenPlainFileForWriting(const HeldDirectory& directory, const wxString& name, const wxChar*& reason)
{
    constexpr DWORD flags = IDENTIFY_ONLY | FILE_FLAG_OPEN_REPARSE_POINT;
    for (int lookups = 0; lookups < 2; ++lookups)
    {
        const HANDLE found = OpenIn(&directory, name, FILE_READ_ATTRIBUTES, SHARED_WITH_ALL, OPEN_EXISTING, flags);
        if (found != INVALID_HANDLE_VALUE)
        {
            FileIdentity identity;
            BY_HANDLE_FILE_INFORMATION information;
            reason = NotAPlainFile(found, identity, information);
            // Known to be a file on a disk, it needs no pipe's precaution,
            // which ReOpenFile would refuse as an attribute.
            const HANDLE file = reason != nullptr ? INVALID_HANDLE_VALUE
                                                  : ReOpenFile(found, GENERIC_WRITE, SHARED_FOR_READING_AND_WRITING,
                                                               FILE_FLAG_OPEN_REPARSE_POINT);
            const DWORD error = GetLastError();
            CloseHandle(found);
            SetLastError(error);
            return file;
        }
        if (GetLastError() != ERROR_FILE_NOT_FOUND)
            return INVALID_HANDLE_VALUE;
        const HANDLE made = OpenIn(&directory, name, GENERIC_WRITE, SHARED_FOR_READING_AND_WRITING, CREATE_NEW, flags);
        if (made != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return made;
    }
    return INVALID_HANDLE_VALUE;
}

// Opens `name` in `directory` (the file at `path`) for writing, created if
// absent, without following a link (a reparse point) at its own name, and
// truncates it once it is known to be a plain file, whose `identity` is
// kept. Returns -1 with `error` set when the system refused the open, or
// with `error` 0 when something else is there, which is logged.
int OpenForWriting(const HeldDirectory& directory, const wxString& name, const wxString& path, DWORD& error,
                   FileIdentity& identity)
{
    error = 0;
    const wxChar* reason = nullptr;
    const HANDLE file = OpenPlainFileForWriting(directory, name, reason);
    if (file == INVALID_HANDLE_VALUE && reason == nullptr)
    {
        error = GetLastError();
        return -1;
    }
    BY_HANDLE_FILE_INFORMATION information;
    if (reason == nullptr)
        reason = NotAPlainFile(file, identity, information);
    // Written through another name, the write would land in a file that
    // may be the player's own, wherever the game's directory lets others
    // make links.
    if (reason == nullptr && information.nNumberOfLinks != 1)
        reason = wxT("it has other names (hard links)");
    // A file just made is empty, and Wine cannot even truncate that on a
    // full disk: then the write's own failure is the one to report.
    else if (reason == nullptr && (information.nFileSizeHigh != 0 || information.nFileSizeLow != 0) &&
             !SetEndOfFile(file))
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
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
    return descriptor;
}

} // namespace

// Held without sharing deletion, the directory cannot be renamed or removed
// while the front end runs, where a relative open were not to be had.
HeldDirectory::HeldDirectory(const wxString& path) : m_path(path), m_handle(0), m_openError(0)
{
    const HANDLE handle = CreateFileW(path.wc_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | SYNCHRONIZE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    DWORD error = handle == INVALID_HANDLE_VALUE ? GetLastError() : 0;
    BY_HANDLE_FILE_INFORMATION information;
    FileIdentity identity;
    if (error == 0 && (!IdentityOf(handle, identity, information) ||
                       (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0))
    {
        CloseHandle(handle);
        error = ERROR_PATH_NOT_FOUND;
    }
    // A file below a missing directory is a missing path, as Windows says
    // when the whole path is opened.
    if (error == ERROR_FILE_NOT_FOUND)
        error = ERROR_PATH_NOT_FOUND;
    m_openError = error;
    if (error == 0)
        m_handle = reinterpret_cast<std::intptr_t>(handle);
}

HeldDirectory::~HeldDirectory()
{
    if (m_openError == 0)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

wxString HeldDirectory::PathOf(const wxString& name) const
{
    return m_path + "\\" + name;
}

bool HeldDirectory::WasReplaced() const
{
    BY_HANDLE_FILE_INFORMATION information;
    FileIdentity held;
    if (m_openError != 0 || !IdentityOf(reinterpret_cast<HANDLE>(m_handle), held, information))
        return false;
    const HANDLE atPath = OpenIn(nullptr, m_path, FILE_READ_ATTRIBUTES, SHARED_WITH_ALL, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS);
    if (atPath == INVALID_HANDLE_VALUE)
        return true;
    FileIdentity found;
    const bool same = IdentityOf(atPath, found, information) && found.device == held.device &&
                      found.index == held.index;
    CloseHandle(atPath);
    return !same;
}

OpenedFile OpenRegularFile(const wxString& path, LinkAtName link)
{
    return OpenForReading(nullptr, path, link, SHARED_WITH_ALL, 0);
}

OpenedFile OpenRegularFile(const HeldDirectory& directory, const wxString& name, LinkAtName link)
{
    return OpenForReading(&directory, name, link, SHARED_WITH_ALL, 0);
}

OpenedFile ReadRegularFile(const wxString& path, std::size_t maximumBytes, std::string& bytes)
{
    // A 64-bit program's reads are never redirected to VirtualStore, so this
    // is the installation's own file: a standard user cannot put another in
    // its place.
    OpenedFile result = OpenForReading(nullptr, path, LinkAtName::Refuse, SHARED_FOR_READING, 0);
    // Windows refuses to open a directory as a file by itself; say what is
    // there rather than the bare refusal.
    if (result.status == OpenedFile::Status::Failed && IsDirectory(nullptr, path))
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

bool CanReadRegularFile(const HeldDirectory& directory, const wxString& name)
{
    const auto canRead = [&name](const HeldDirectory& in) {
        return OpenForReading(&in, name, LinkAtName::Follow, SHARED_FOR_READING_AND_WRITING, IDENTIFY_ONLY).file !=
               nullptr;
    };
    if (canRead(directory))
        return true;
    const wxString copy = VirtualStoreCopyOf(directory.PathOf(name));
    return !copy.empty() && canRead(HeldDirectory(wxFileName(copy).GetPath()));
}

CreatedFile CreateRegularFile(const std::shared_ptr<const HeldDirectory>& directory, const wxString& name)
{
    CreatedFile created{nullptr, directory->PathOf(name), directory, name, {}};
    DWORD error;
    int descriptor = OpenForWriting(*directory, name, created.path, error, created.identity);
    // A refusal is expected in a protected installation and has its answer
    // below; a player must not see it reported as a failure. A directory
    // refuses with the same code, but it is no protected installation.
    const bool refused = error == ERROR_ACCESS_DENIED && !IsDirectory(directory.get(), name);
    const wxString copy = refused ? VirtualStoreCopyOf(created.path) : wxString();
    if (!copy.empty())
    {
        // The copy's directory is the account's own; it is held all the same,
        // and the copy made in it by the same rule.
        created.path = copy;
        const wxString copyDirectory = wxFileName(created.path).GetPath();
        wxFileName::Mkdir(copyDirectory, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        created.directory = std::make_shared<const HeldDirectory>(copyDirectory);
        descriptor = OpenForWriting(*created.directory, name, created.path, error, created.identity);
    }
    if (descriptor >= 0)
        created.file = std::make_unique<wxFile>(descriptor);
    else if (error != 0)
        wxLogSysError(static_cast<long>(error), _("can't create file '%s'"), created.path);
    return created;
}

// The writing handle shares no deletion and has no right to delete: once it
// is closed, the name is opened again in the held directory and the file
// deleted through that handle, only while it is the very file written.
void RemoveCreatedFile(CreatedFile& created)
{
    if (!created.file)
        return;
    created.file.reset();
    const HANDLE file = OpenIn(created.directory.get(), created.name, DELETE, SHARED_WITH_ALL, OPEN_EXISTING,
                               FILE_FLAG_OPEN_REPARSE_POINT);
    if (file == INVALID_HANDLE_VALUE)
        return;
    BY_HANDLE_FILE_INFORMATION information;
    FileIdentity found;
    FILE_DISPOSITION_INFO disposition{TRUE};
    if (IdentityOf(file, found, information) && found.device == created.identity.device &&
        found.index == created.identity.index)
        SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
    CloseHandle(file);
}

bool WriteCreatedFile(CreatedFile& created, const char* bytes, std::size_t count)
{
    const int descriptor = created.file->fd();
    const HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    std::size_t written = 0;
    DWORD error = 0;
    while (written < count && error == 0)
    {
        // What is written is the marker's few bytes: a DWORD holds the count.
        DWORD wrote = 0;
        if (!WriteFile(file, bytes + written, static_cast<DWORD>(count - written), &wrote, nullptr))
            error = GetLastError();
        else if (wrote == 0) // never for a file on a disk; no endless loop all the same
            error = ERROR_WRITE_FAULT;
        else
            written += wrote;
    }
    // Closing the descriptor closes the handle; the runtime leaves the
    // system's error of a failed close in GetLastError.
    created.file->Detach();
    if (_close(descriptor) != 0 && error == 0)
        error = GetLastError();
    if (error != 0)
        wxLogSysError(static_cast<long>(error), _("can't write to file '%s'"), created.path);
    return error == 0;
}


} // namespace platform
