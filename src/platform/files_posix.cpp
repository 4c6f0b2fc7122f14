#include "platform/platform.h"

#include "platform/bounded_read.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/intl.h>
#include <wx/log.h>

namespace platform
{

namespace
{

constexpr int NEVER_WAIT = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

const char* KindOfFile(mode_t mode)
{
    if (S_ISLNK(mode))
        return "a symbolic link";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a device";
}

void LogNotARegularFile(const wxString& path, mode_t mode)
{
    wxLogError(_("can't create file '%s': it is %s, not a regular file"), path, KindOfFile(mode));
}

OpenedFile Refused(OpenedFile::Status status, const wxString& reason)
{
    OpenedFile result;
    result.status = status;
    result.reason = reason;
    return result;
}

// Opens the very file that `located` (an O_PATH descriptor) was looked up
// as, whatever has taken its name since.
int ReopenLocated(int located, int flags)
{
    char reopen[32];
    std::snprintf(reopen, sizeof reopen, "/proc/self/fd/%d", located);
    return open(reopen, flags);
}

// The one open for reading, of `name` in the directory `directory` (a
// descriptor, or AT_FDCWD for a path).
OpenedFile OpenAt(int directory, const char* name, LinkAtName link)
{
    // Opening what sits at the name can itself do something (a FIFO waits
    // for a writer, a serial line raises its modem signals), so the name is
    // first only looked up, and the file opened for reading once it is known
    // to be regular: through the looked-up descriptor, so the very same file.
    // Looked up without following, a link is found as itself.
    const int lookup = O_PATH | O_CLOEXEC | (link == LinkAtName::Refuse ? O_NOFOLLOW : 0);
    const int located = openat(directory, name, lookup);
    if (located < 0)
    {
        const int error = errno;
        return Refused(error == ENOENT ? OpenedFile::Status::Missing : OpenedFile::Status::Failed,
                       wxSysErrorMsgStr(error));
    }
    OpenedFile result;
    struct stat status;
    if (fstat(located, &status) == 0 && S_ISREG(status.st_mode))
    {
        // Reads of a regular file never block, O_NONBLOCK or not.
        const int descriptor = ReopenLocated(located, O_RDONLY | NEVER_WAIT);
        if (descriptor < 0)
            result = Refused(OpenedFile::Status::Failed, wxSysErrorMsgStr(errno));
        else
        {
            result.status = OpenedFile::Status::Opened;
            result.file = std::make_unique<wxFile>(descriptor);
        }
    }
    else if (S_ISLNK(status.st_mode))
        result = Refused(OpenedFile::Status::Link, "it is a link, not a regular file");
    else
        result = Refused(OpenedFile::Status::NotRegular, "it is not a regular file");
    close(located);
    return result;
}

// Opens the regular file `located` (an O_PATH descriptor, which it closes)
// for writing: through that descriptor, so the very file looked up.
int OpenLocatedForWriting(int located, const wxString& path)
{
    struct stat found;
    int descriptor = -1;
    if (fstat(located, &found) != 0)
        wxLogSysError(_("can't create file '%s'"), path);
    else if (!S_ISREG(found.st_mode))
        LogNotARegularFile(path, found.st_mode);
    else
    {
        descriptor = ReopenLocated(located, O_WRONLY | NEVER_WAIT);
        if (descriptor < 0)
            wxLogSysError(_("can't create file '%s'"), path);
    }
    close(located);
    return descriptor;
}

// Opens `name` in the held directory `held` for writing, never opening what
// is not a regular file: opening a FIFO is seen by its reader, and opening a
// device can itself do something. So the name is first only looked up
// (O_PATH, a link found as itself), and an existing file opened through what
// was looked up; a missing one is made with O_EXCL, which opens nothing that
// took the name meanwhile: that is looked up in turn, once. Returns -1 once
// the reason is logged.
int OpenForWriting(int held, const wxString& name, const wxString& path)
{
    for (int lookups = 0; lookups < 2; ++lookups)
    {
        const int located = openat(held, name.fn_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (located >= 0)
            return OpenLocatedForWriting(located, path);
        if (errno != ENOENT)
            break;
        const int made = openat(held, name.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | NEVER_WAIT, 0666);
        if (made >= 0 || errno != EEXIST)
        {
            if (made < 0)
                break;
            return made;
        }
    }
    wxLogSysError(_("can't create file '%s'"), path);
    return -1;
}

} // namespace

HeldDirectory::HeldDirectory(const wxString& path) : m_path(path), m_handle(-1), m_openError(0)
{
    // O_PATH: only the directory's place is held, which needs no permission
    // to read it, as walking the path to a file in it needed none.
    m_handle = open(path.fn_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_handle < 0)
        m_openError = static_cast<unsigned long>(errno);
}

HeldDirectory::~HeldDirectory()
{
    if (m_handle >= 0)
        close(static_cast<int>(m_handle));
}

wxString HeldDirectory::PathOf(const wxString& name) const
{
    return m_path + "/" + name;
}

bool HeldDirectory::WasReplaced() const
{
    struct stat held, atPath;
    if (m_handle < 0 || fstat(static_cast<int>(m_handle), &held) != 0)
        return false;
    return stat(m_path.fn_str(), &atPath) != 0 || held.st_dev != atPath.st_dev || held.st_ino != atPath.st_ino;
}

OpenedFile OpenRegularFile(const wxString& path, LinkAtName link)
{
    return OpenAt(AT_FDCWD, path.fn_str(), link);
}

OpenedFile OpenRegularFile(const HeldDirectory& directory, const wxString& name, LinkAtName link)
{
    if (directory.Handle() < 0)
        return Refused(directory.OpenError() == ENOENT ? OpenedFile::Status::Missing : OpenedFile::Status::Failed,
                       wxSysErrorMsgStr(directory.OpenError()));
    return OpenAt(static_cast<int>(directory.Handle()), name.fn_str(), link);
}

OpenedFile ReadRegularFile(const wxString& path, std::size_t maximumBytes, std::string& bytes)
{
    OpenedFile result = OpenRegularFile(path, LinkAtName::Refuse);
    if (!result.file)
        return result;
    const int descriptor = result.file->fd();
    const auto readSome = [descriptor](char* buffer, std::size_t count, wxString& reason) -> std::size_t {
        for (;;)
        {
            const ssize_t got = read(descriptor, buffer, count);
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
            {
                reason = wxSysErrorMsgStr(errno);
                return 0;
            }
        }
    };
    struct stat status;
    if (fstat(descriptor, &status) != 0)
        result = Refused(OpenedFile::Status::Failed, wxSysErrorMsgStr(errno));
    else // A regular file's size is never negative.
        ReadBounded(result, static_cast<unsigned long long>(status.st_size), maximumBytes, readSome, bytes);
    result.file.reset();
    return result;
}

bool CanReadRegularFile(const HeldDirectory& directory, const wxString& name)
{
    return OpenRegularFile(directory, name, LinkAtName::Follow).file != nullptr;
}

CreatedFile CreateRegularFile(const std::shared_ptr<const HeldDirectory>& directory, const wxString& name)
{
    CreatedFile created{nullptr, directory->PathOf(name), directory, name, {}};
    const wxString& path = created.path;
    if (directory->Handle() < 0)
    {
        wxLogSysError(static_cast<long>(directory->OpenError()), _("can't create file '%s'"), path);
        return created;
    }
    const int descriptor = OpenForWriting(static_cast<int>(directory->Handle()), name, path);
    if (descriptor < 0)
        return created;

    struct stat status;
    if (fstat(descriptor, &status) != 0)
        wxLogSysError(_("can't create file '%s'"), path);
    else if (!S_ISREG(status.st_mode))
        LogNotARegularFile(path, status.st_mode);
    // Through another name the write would land in a file that may be the
    // player's own (where the system lets others link to it).
    else if (status.st_nlink != 1)
        wxLogError(_("can't create file '%s': it has other names (hard links)"), path);
    // Truncated only now that it is known to be a regular file of its own.
    else if (ftruncate(descriptor, 0) != 0)
        wxLogSysError(_("can't truncate file '%s'"), path);
    else
    {
        created.file = std::make_unique<wxFile>(descriptor);
        created.identity = {static_cast<unsigned long long>(status.st_dev),
                            static_cast<unsigned long long>(status.st_ino)};
        return created;
    }
    close(descriptor);
    return created;
}

bool WriteCreatedFile(CreatedFile& created, const char* bytes, std::size_t count)
{
    const int descriptor = created.file->fd();
    // Past the file size limit (ulimit -f) the system sends SIGXFSZ, whose
    // default ends the program; ignored, the write fails with EFBIG instead
    // and is reported like any other.
    struct sigaction ignore = {}, before = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    std::size_t written = 0;
    int error = 0;
    while (written < count && error == 0)
    {
        const ssize_t wrote = write(descriptor, bytes + written, count - written);
        if (wrote > 0)
            written += static_cast<std::size_t>(wrote);
        else if (wrote == 0) // never for a regular file; no endless loop all the same
            error = EIO;
        else if (errno != EINTR)
            error = errno;
    }
    sigaction(SIGXFSZ, &before, nullptr);
    created.file->Detach();
    if (close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == EFBIG)
        wxLogError(_("can't write to file '%s': the file size limit (ulimit -f) let only %zu of its %zu bytes be "
                     "written"),
                   created.path, written, count);
    else if (error != 0)
        wxLogSysError(static_cast<long>(error), _("can't write to file '%s'"), created.path);
    return error == 0;
}

// A file cannot be unlinked through its descriptor: the name is looked up in
// the held directory, never along the path, and removed only while it is
// still the file written. Whoever may write that directory could only make
// the name point at another file of it.
void RemoveCreatedFile(CreatedFile& created)
{
    if (!created.file)
        return;
    created.file.reset();
    const int held = static_cast<int>(created.directory->Handle());
    struct stat found;
    if (fstatat(held, created.name.fn_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
        static_cast<unsigned long long>(found.st_dev) == created.identity.device &&
        static_cast<unsigned long long>(found.st_ino) == created.identity.index)
        unlinkat(held, created.name.fn_str(), 0);
}

} // namespace platform
