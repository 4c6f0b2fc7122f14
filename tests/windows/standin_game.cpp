// Stand-in for the game on Windows: records the command line exactly as the
// process received it and its working directory, one start per line
// ("<unix time>\t<launched>\t<process id>\t<command line>\t<directory>") in
// %STANDIN_RECORDS_WINDOWS%\quake3.exe.log, then lingers for
// %STANDIN_LINGER_QUAKE3% seconds if that is set. "Launched" is the moment
// the parent asked for the process: the front end's own timeline, unaffected
// by however long the system takes to start a program.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

double UnixTime(const FILETIME& time)
{
    const unsigned long long ticks =
        (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return (static_cast<double>(ticks) - 116444736000000000.0) / 1e7;
}

} // namespace

int main()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);

    const char* records = std::getenv("STANDIN_RECORDS_WINDOWS");
    if (records == nullptr)
        return 2;
    char directory[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, directory);

    const std::string path = std::string(records) + "\\quake3.exe.log";
    if (std::FILE* log = std::fopen(path.c_str(), "ab"))
    {
        std::fprintf(log, "%.3f\t%.3f\t%lu\t%s\t%s\n", UnixTime(now), UnixTime(created),
                     GetCurrentProcessId(), GetCommandLineA(), directory);
        std::fclose(log);
    }
    if (const char* linger = std::getenv("STANDIN_LINGER_QUAKE3"))
        Sleep(static_cast<DWORD>(std::atof(linger) * 1000));
    return 0;
}
