#include "platform/platform.h"

#include "platform/bounded_read.h"

#include "common/frontend_constants.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace platform
{

wxString LocalPath(const wxString& windowsRelativePath)
{
    wxString path(windowsRelativePath);
    path.Replace("\\", "/");
    return path;
}

namespace
{

// Others may write the game's directory (a games group, a shared PC): what
// they plant at the marker's name must neither hang the start nor turn the
// front end's write against a file of the player's. So the marker is opened
// once, without blocking (a FIFO or a device) and, for writing, without
// following a link at its own name; then what was opened is checked. Links
// in the directories above stay followed: players link whole mod folders.
constexpr int MARKER_OPEN_FLAGS = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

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

void LogNotAMarker(const wxString& path, mode_t mode)
{
    wxLogError(_("can't create file '%s': it is %s, not a regular file"), path, KindOfFile(mode));
}

} // namespace

bool CanOpenMarker(const wxString& path)
{
    // Reading through a link is harmless, so a link to a regular file counts
    // as the marker; a directory, a FIFO or a device does not, as a
    // directory does not where the game comes from.
    return OpenRegularFile(path).file != nullptr;
}

MarkerFile CreateMarker(const wxString& path)
{
    MarkerFile opened{nullptr, path};
    const int descriptor = open(path.fn_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | MARKER_OPEN_FLAGS, 0666);
    if (descriptor < 0)
    {
        // A link refuses with ELOOP, a FIFO without a reader or a socket
        // with ENXIO: name what is there rather than the bare error.
        const int error = errno;
        struct stat found;
        if ((error == ELOOP || error == ENXIO) && lstat(path.fn_str(), &found) == 0 && !S_ISREG(found.st_mode))
            LogNotAMarker(path, found.st_mode);
        else
            wxLogSysError(static_cast<long>(error), _("can't create file '%s'"), path);
        return opened;
    }

    struct stat status;
    if (fstat(descriptor, &status) != 0)
        wxLogSysError(_("can't create file '%s'"), path);
    else if (!S_ISREG(status.st_mode))
        LogNotAMarker(path, status.st_mode);
    // Through another name the write would land in a file that may be the
    // player's own (where the system lets others link to it).
    else if (status.st_nlink != 1)
        wxLogError(_("can't create file '%s': it has other names (hard links)"), path);
    // Truncated only now that it is known to be a regular file of its own.
    else if (ftruncate(descriptor, 0) != 0)
        wxLogSysError(_("can't truncate file '%s'"), path);
    else
    {
        opened.file = std::make_unique<wxFile>(descriptor);
        return opened;
    }
    close(descriptor);
    return opened;
}

void SleepMilliseconds(unsigned long milliseconds)
{
    // The toolkit reaps the game with a SIGCHLD handler, and a game that ends
    // during the wait would cut a relative sleep short: sleep to a deadline.
    timespec deadline;
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += static_cast<time_t>(milliseconds / 1000);
    deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L)
    {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR)
    {
    }
}

wxString ExecutablePath()
{
    char target[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", target, sizeof(target) - 1);
    if (length <= 0)
        return wxString();
    target[length] = '\0';
    return wxString::FromUTF8(target, static_cast<std::size_t>(length));
}


wxString SettingsFilePath()
{
    // Programs here have no extension to replace: frontend reads frontend.ini.
    const wxString path = ExecutablePath();
    return path.empty() ? wxString() : path + ".ini";
}

SettingsFile ReadSettingsFile(const wxString& path, std::size_t maximumBytes)
{
    SettingsFile settings;
    const int descriptor = open(path.utf8_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
    {
        const int error = errno;
        settings.found = error != ENOENT && error != ENOTDIR;
        settings.problem = error == ELOOP ? wxString("is a link, not a regular file")
                                          : "cannot be read: " + wxString(std::strerror(error));
        return settings;
    }
    settings.found = true;
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        settings.problem = "is not a regular file";
    else
    {
        const auto readSome = [descriptor](char* buffer, std::size_t count, wxString& problem) -> std::size_t {
            for (;;)
            {
                const ssize_t got = read(descriptor, buffer, count);
                if (got >= 0)
                    return static_cast<std::size_t>(got);
                if (errno != EINTR)
                {
                    problem = "cannot be read: " + wxString(std::strerror(errno));
                    return 0;
                }
            }
        };
        // A regular file's size is never negative.
        ReadBoundedFile(settings, static_cast<unsigned long long>(status.st_size), maximumBytes, readSome);
    }
    close(descriptor);
    return settings;
}

void RunWebPageCommand(const wxString& address)
{
    // xdg-open may wait for the browser and may talk on the terminal; run it
    // in the background, silenced, so the interpreter ends at once. The
    // address holds no quote (setting_rules::CheckWebPage).
    wxShell(wxString::Format("xdg-open '%s' >/dev/null 2>&1 &", address));
}

} // namespace platform
