#include "platform/platform.h"

#include "platform/bounded_read.h"

#include <cerrno>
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

} // namespace

OpenedFile OpenRegularFile(const wxString& path, LinkAtName link)
{
    // Opening what sits at the name can itself do something (a FIFO waits
    // for a writer, a serial line raises its modem signals), so the name is
    // first only looked up, and the file opened for reading once it is known
    // to be regular: through the looked-up descriptor, so the very same file.
    // Looked up without following, a link is found as itself.
    const int lookup = O_PATH | O_CLOEXEC | (link == LinkAtName::Refuse ? O_NOFOLLOW : 0);
    const int located = open(path.fn_str(), lookup);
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
        char reopen[32];
        std::snprintf(reopen, sizeof reopen, "/proc/self/fd/%d", located);
        // Reads of a regular file never block, O_NONBLOCK or not.
        const int descriptor = open(reopen, O_RDONLY | NEVER_WAIT);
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

bool CanReadRegularFile(const wxString& path)
{
    return OpenRegularFile(path, LinkAtName::Follow).file != nullptr;
}

CreatedFile CreateRegularFile(const wxString& path)
{
    CreatedFile created{nullptr, path};
    const int descriptor = open(path.fn_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | NEVER_WAIT, 0666);
    if (descriptor < 0)
    {
        // A link refuses with ELOOP, a FIFO without a reader or a socket
        // with ENXIO: name what is there rather than the bare error.
        const int error = errno;
        struct stat found;
        if ((error == ELOOP || error == ENXIO) && lstat(path.fn_str(), &found) == 0 && !S_ISREG(found.st_mode))
            LogNotARegularFile(path, found.st_mode);
        else
            wxLogSysError(static_cast<long>(error), _("can't create file '%s'"), path);
        return created;
    }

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
        return created;
    }
    close(descriptor);
    return created;
}

} // namespace platform
