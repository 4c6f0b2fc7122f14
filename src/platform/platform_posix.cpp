#include "platform/platform.h"

#include "common/frontend_constants.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/utils.h>

namespace platform
{

wxString LocalPath(const char* windowsRelativePath)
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

wxString ExecutableDirectory()
{
    char target[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", target, sizeof(target) - 1);
    if (length <= 0)
        return wxString();
    target[length] = '\0';
    return wxFileName(wxString::FromUTF8(target, static_cast<std::size_t>(length))).GetPath();
}

void RunWebPageCommand()
{
    // xdg-open may wait for the browser and may talk on the terminal; run it
    // in the background, silenced, so the interpreter ends at once.
    wxShell(wxString::Format("xdg-open '%s' >/dev/null 2>&1 &", WEB_PAGE_ADDRESS));
}

} // namespace platform
