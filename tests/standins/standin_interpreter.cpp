// Stand-in for the command interpreter (COMSPEC) on Windows: records how it
// was started as one JSON line in %STANDIN_RECORDS_WINDOWS%\interpreter.jsonl,
// {"event": "start", "time", "flags", "show", "console", "visible",
// "command_line"}: the startup flags and show state, whether it has a console
// window and whether that is visible, and the command line exactly as the
// process received it. Then it lingers for %STANDIN_LINGER_INTERPRETER%
// seconds if that is set (cmd ends at once after "start") and records
// {"event": "end", "time"}. A console program, like cmd: whether its console
// window shows is what a player would see.
#include "json_text.h"

#include <string>

int wmain()
{
    const double started = UnixTimeNow();
    STARTUPINFOW startup;
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    const HWND console = GetConsoleWindow();
    const bool visible = console != nullptr && IsWindowVisible(console);

    char fields[160];
    std::snprintf(fields, sizeof fields,
                  "{\"event\": \"start\", \"time\": %.3f, \"flags\": %lu, \"show\": %u, \"console\": %s, "
                  "\"visible\": %s, \"command_line\": ",
                  started, startup.dwFlags, startup.wShowWindow, console != nullptr ? "true" : "false",
                  visible ? "true" : "false");
    if (!AppendRecord(L"interpreter.jsonl", fields + JsonString(GetCommandLineW()) + "}"))
        return 2;
    LingerAsTold(L"STANDIN_LINGER_INTERPRETER");
    std::snprintf(fields, sizeof fields, "{\"event\": \"end\", \"time\": %.3f}", UnixTimeNow());
    AppendRecord(L"interpreter.jsonl", fields);
    return 0;
}
