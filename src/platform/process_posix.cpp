#include "platform/platform.h"

#include "common/windows_arguments.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

namespace platform
{

namespace
{

// What exec would say of `path`: 0 for a file it can start, else the error.
int StartableError(const wxString& path)
{
    struct stat status;
    if (stat(path.fn_str(), &status) != 0)
        return errno;
    if (!S_ISREG(status.st_mode) || access(path.fn_str(), X_OK) != 0)
        return EACCES;
    return 0;
}

// Looks `program` up as exec would: a name with a folder as it is (the
// installation is the working directory), a plain name along the search
// path. 0 when it can be started (`found` says which file), else why not.
int ProgramLookupError(const wxString& program, wxString& found)
{
    found = program;
    if (program.Contains("/"))
        return StartableError(program);
    const char* searchPath = std::getenv("PATH");
    int error = ENOENT;
    // The kernel reports a file it may not start before one that is missing.
    for (const wxString& directory :
         wxStringTokenize(searchPath != nullptr ? searchPath : "/bin:/usr/bin", ":", wxTOKEN_RET_EMPTY_ALL))
    {
        found = (directory.empty() ? wxString(".") : directory) + "/" + program;
        const int startable = StartableError(found);
        if (startable == 0)
            return 0;
        if (startable == EACCES)
            error = EACCES;
    }
    found.clear();
    return error;
}

} // namespace

ProgramLookup FindProgramAsTheLaunchWould(const wxString& program)
{
    ProgramLookup lookup{wxString(), "the search path, PATH"};
    wxString found;
    if (ProgramLookupError(program, found) == 0)
        lookup.found = found;
    return lookup;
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

void StartProgram(const wxString& commandLine)
{
    // The toolkit forks before it finds out whether the program can be
    // started, and only the child knows, on standard error. Looked up here
    // first, a missing game is reported in the log as Windows reports it.
    wxString arguments;
    const wxString program = commandLine.BeforeFirst(' ', &arguments);
    wxString found;
    if (const int error = ProgramLookupError(program, found); error != 0)
    {
        wxLogSysError(error, "Execution of command '%s' failed", commandLine);
        return;
    }
    // The game gets the very arguments the settings' check judged, split as
    // on Windows, never as a shell (or the toolkit's splitting of a command
    // string) would: there a backslash or a single quote would change them.
    // In UTF-8, as the settings file wrote them, whatever the C library's
    // locale says. The toolkit keeps each conversion inside its string and
    // only lends it: the strings must outlive the call.
    bool balanced = true;
    const std::vector<wxString> split = SplitLikeTheWindowsRuntime(arguments, balanced);
    std::vector<wxScopedCharBuffer> texts{program.utf8_str()};
    for (const wxString& argument : split)
        texts.push_back(argument.utf8_str());
    std::vector<const char*> argv;
    for (const wxScopedCharBuffer& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    wxExecute(argv.data(), wxEXEC_ASYNC, nullptr);
}

namespace
{

// The player's browser by the BROWSER convention: the first of its
// programs (a list split at ':'), as words split at blanks, "%s" standing
// for the page when one of them holds it; else the page goes after them.
std::vector<std::string> BrowserCommand(const wxString& browsers, const std::string& page)
{
    std::vector<std::string> command;
    bool placed = false;
    for (const wxString& word : wxSplit(browsers.BeforeFirst(':'), ' ', '\0'))
    {
        if (word.empty())
            continue;
        std::string text = word.utf8_string();
        if (const std::size_t at = text.find("%s"); at != std::string::npos)
        {
            text.replace(at, 2, page);
            placed = true;
        }
        command.push_back(text);
    }
    if (!command.empty() && !placed)
        command.push_back(page);
    return command;
}

} // namespace

void RunWebPageCommand(const wxString& address)
{
    // xdg-open may wait for the browser and may talk on the terminal; run it
    // in the background, silenced, so the interpreter ends at once. The
    // address goes to the interpreter as an argument of its own, never as
    // part of the command's text: nothing in it is read as shell syntax.
    const std::string page = address.utf8_string();
    std::vector<std::string> command = {"xdg-open", page};
    if (FindProgramAsTheLaunchWould("xdg-open").found.empty())
    {
        // Without the desktop's opener, the browser the player named; else
        // the player learns what is missing.
        wxString browsers;
        command = wxGetEnv("BROWSER", &browsers) ? BrowserCommand(browsers, page) : std::vector<std::string>();
        if (command.empty() || FindProgramAsTheLaunchWould(wxString::FromUTF8(command.front())).found.empty())
        {
            wxLogError("The web page %s cannot be opened: there is no xdg-open to open it with. Install "
                       "xdg-utils, or name your browser in the BROWSER environment variable.",
                       address);
            return;
        }
    }
    std::vector<const char*> arguments = {"/bin/sh", "-c", "\"$@\" >/dev/null 2>&1 &", "sh"};
    for (const std::string& argument : command)
        arguments.push_back(argument.c_str());
    arguments.push_back(nullptr);
    wxExecute(arguments.data(), wxEXEC_SYNC);
}

} // namespace platform
