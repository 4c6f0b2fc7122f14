// Stand-in for the game on Windows: records its start as one JSON line in
// %STANDIN_RECORDS_WINDOWS%\quake3.exe.jsonl, {"event": "start", "time",
// "launched", "windows_pid", "command_line", "argv", "cwd"}, with the command
// line exactly as the process received it and its arguments as the C runtime
// split them (without the program, as the Linux stand-in's); then lingers for
// %STANDIN_LINGER_QUAKE3% seconds if that is set and records {"event": "end",
// "time", "windows_pid"}.
// "Launched" is the moment the parent asked for the process: the front end's
// own timeline, unaffected by however long the system takes to start a
// program.
#include "json_text.h"

#include <string>

int wmain(int argc, wchar_t** argv)
{
    const double now = UnixTimeNow();
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    wchar_t directory[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, directory);
    const std::string pid = std::to_string(GetCurrentProcessId());
    std::string arguments = "[";
    for (int i = 1; i < argc; ++i)
        arguments += (i > 1 ? ", " : "") + JsonString(argv[i]);

    char times[96];
    std::snprintf(times, sizeof times, "\"time\": %.3f, \"launched\": %.3f", now, UnixTime(created));
    if (!AppendRecord(L"quake3.exe.jsonl", std::string("{\"event\": \"start\", ") + times +
                                               ", \"windows_pid\": " + pid +
                                               ", \"command_line\": " + JsonString(GetCommandLineW()) +
                                               ", \"argv\": " + arguments + "]" +
                                               ", \"cwd\": " + JsonString(directory) + "}"))
        return 2;
    LingerAsTold(L"STANDIN_LINGER_QUAKE3");
    std::snprintf(times, sizeof times, "\"time\": %.3f", UnixTimeNow());
    AppendRecord(L"quake3.exe.jsonl", std::string("{\"event\": \"end\", ") + times + ", \"windows_pid\": " + pid + "}");
    return 0;
}
