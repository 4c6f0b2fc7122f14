// Stand-in for the command interpreter (COMSPEC) on Windows: records how it
// was started, one start per line in %STANDIN_RECORDS_WINDOWS%\interpreter.log,
// "<startup flags>\t<show state>\t<console window>\t<visible>\t<command line>",
// the command line as UTF-8 exactly as the process received it, then ends at
// once, as cmd does after "start". A console program, like cmd: whether its
// console window shows is what a player would see.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace
{

std::string Utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, &result[0], size, nullptr, nullptr);
    return result;
}

} // namespace

int wmain()
{
    STARTUPINFOW startup;
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    const HWND console = GetConsoleWindow();
    const bool visible = console != nullptr && IsWindowVisible(console);

    const wchar_t* records = _wgetenv(L"STANDIN_RECORDS_WINDOWS");
    if (records == nullptr)
        return 2;
    const std::wstring path = std::wstring(records) + L"\\interpreter.log";
    if (std::FILE* log = _wfopen(path.c_str(), L"ab"))
    {
        std::fprintf(log, "%lu\t%u\t%d\t%d\t%s\n", startup.dwFlags, startup.wShowWindow, console != nullptr ? 1 : 0,
                     visible ? 1 : 0, Utf8(GetCommandLineW()).c_str());
        std::fclose(log);
    }
    return 0;
}
