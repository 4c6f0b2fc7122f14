// Stand-in for the game on Windows: records the command line exactly as the
// process received it and its working directory, one start per line
// ("<unix time>\t<command line>\t<directory>") in
// %STANDIN_RECORDS_WINDOWS%\quake3.exe.log, then
// lingers for %STANDIN_LINGER_QUAKE3% seconds if that is set.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main()
{
    const char* records = std::getenv("STANDIN_RECORDS_WINDOWS");
    if (records == nullptr)
        return 2;
    char directory[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, directory);

    const std::string path = std::string(records) + "\\quake3.exe.log";
    if (std::FILE* log = std::fopen(path.c_str(), "ab"))
    {
        FILETIME now;
        GetSystemTimeAsFileTime(&now);
        const unsigned long long ticks =
            (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
        const double unixTime = (ticks - 116444736000000000ULL) / 1e7;
        std::fprintf(log, "%.3f\t%s\t%s\n", unixTime, GetCommandLineA(), directory);
        std::fclose(log);
    }
    if (const char* linger = std::getenv("STANDIN_LINGER_QUAKE3"))
        Sleep(static_cast<DWORD>(std::atof(linger) * 1000));
    return 0;
}
