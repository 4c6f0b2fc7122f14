#include "platform/platform.h"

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
#include <wx/utils.h>

namespace platform
{

wxString LocalPath(const wxString& windowsRelativePath)
{
    wxString path(windowsRelativePath);
    path.Replace("\\", "/");
    return path;
}

bool CanOpenMarker(const wxString& path)
{
    std::FILE* file = std::fopen(path.fn_str(), "r");
    if (file == nullptr)
        return false;

    // fopen succeeds on directories here, where the game's home platform
    // refuses them; a directory must not count as the marker.
    struct stat status;
    const bool isDirectory = fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode);
    std::fclose(file);
    return !isDirectory;
}

MarkerFile CreateMarker(const wxString& path)
{
    auto file = std::make_unique<wxFile>();
    if (!file->Create(path, true, wxS_DEFAULT))
        file.reset();
    return {std::move(file), path};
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
    else if (static_cast<unsigned long long>(status.st_size) > maximumBytes)
        settings.problem = wxString::Format("is larger than %zu bytes", maximumBytes);
    else
    {
        // One byte more than allowed tells a file that grew meanwhile.
        settings.bytes.resize(maximumBytes + 1);
        std::size_t total = 0;
        while (total < settings.bytes.size())
        {
            const ssize_t got = read(descriptor, &settings.bytes[total], settings.bytes.size() - total);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
            {
                settings.problem = "cannot be read: " + wxString(std::strerror(errno));
                break;
            }
            if (got == 0)
                break;
            total += static_cast<std::size_t>(got);
        }
        settings.bytes.resize(total);
        if (settings.problem.empty() && total > maximumBytes)
            settings.problem = wxString::Format("is larger than %zu bytes", maximumBytes);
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
