#include "platform/platform.h"

#include <cerrno>
#include <ctime>

#include <wx/utils.h>

namespace platform
{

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

void RunWebPageCommand(const wxString& address)
{
    // xdg-open may wait for the browser and may talk on the terminal; run it
    // in the background, silenced, so the interpreter ends at once. The
    // address holds no quote (setting_rules::CheckWebPage).
    wxShell(wxString::Format("xdg-open '%s' >/dev/null 2>&1 &", address));
}

} // namespace platform
