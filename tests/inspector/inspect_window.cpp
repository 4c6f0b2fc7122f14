// Reads a top-level window and its children back through the Windows API and
// prints what it finds as one JSON object: the frame's title, window and
// class styles, client size, its rectangle and its client area's origin on
// the screen, the work area of its monitor, the display's DPI, whether it
// takes input, the keyboard focus of its thread, and every child in the
// order Windows keeps them (class, text, identifier, style, position in the
// frame's client area, size).
//
//   inspect_window.exe <window title>
//
// The title comes in plain ASCII, every other character as a \uXXXX escape
// (UTF-16, as JSON writes it): what Wine makes of other characters on a
// command line depends on the locale. Exit status 1 when no window has that
// title.
#include "json_text.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace
{

// Whole: the check's report in its message window runs to thousands of
// characters.
std::wstring TextOf(HWND window)
{
    // WM_GETTEXT, which the system carries to another process's window:
    // GetWindowText reads only a caption there, never an edit control's text.
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[256] = L"";
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring Unescaped(const std::wstring& text)
{
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text.compare(i, 2, L"\\u") == 0 && i + 6 <= text.size())
        {
            out += static_cast<wchar_t>(std::wcstoul(text.substr(i + 2, 4).c_str(), nullptr, 16));
            i += 5;
        }
        else
        {
            out += text[i];
        }
    }
    return out;
}

// The display's DPI as a DPI-aware program sees it (Wine's LogPixels); the
// window's own is not reported, since Wine tells other processes 96.
int SystemDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// Aware of each monitor's DPI like the front end, so that Windows reports
// the window's real pixels to this program and not ones scaled for a
// program drawn at 96 DPI.
void BecomeDpiAware()
{
    using SetContextFunction = BOOL(WINAPI*)(HANDLE);
    const auto setContext = reinterpret_cast<SetContextFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    if (setContext == nullptr || !setContext(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4))))
        SetProcessDPIAware();
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    BecomeDpiAware();
    const HWND frame = FindWindowW(nullptr, Unescaped(argv[1]).c_str());
    if (frame == nullptr)
        return 1;

    const LONG_PTR style = GetWindowLongPtrW(frame, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(frame, GWL_EXSTYLE);
    RECT client;
    GetClientRect(frame, &client);

    RECT frameRect;
    GetWindowRect(frame, &frameRect);
    POINT clientOrigin = {0, 0};
    ClientToScreen(frame, &clientOrigin);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(frame, MONITOR_DEFAULTTONEAREST), &monitor);

    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(frame, nullptr), &thread);

    std::printf("{\"title\": %s, \"style\": %lld, \"ex_style\": %lld, \"class_style\": %lld, "
                "\"client\": [%ld, %ld], \"rect\": [%ld, %ld, %ld, %ld], \"client_origin\": [%ld, %ld], "
                "\"work_area\": [%ld, %ld, %ld, %ld], \"system_dpi\": %d, \"enabled\": %s, \"focus_id\": %s, \"children\": [",
                JsonString(TextOf(frame)).c_str(), static_cast<long long>(style), static_cast<long long>(exStyle),
                static_cast<long long>(GetClassLongPtrW(frame, GCL_STYLE)), client.right, client.bottom,
                frameRect.left, frameRect.top, frameRect.right, frameRect.bottom, clientOrigin.x, clientOrigin.y,
                monitor.rcWork.left, monitor.rcWork.top, monitor.rcWork.right, monitor.rcWork.bottom, SystemDpi(),
                IsWindowEnabled(frame) ? "true" : "false",
                thread.hwndFocus != nullptr && GetParent(thread.hwndFocus) == frame
                    ? std::to_string(GetDlgCtrlID(thread.hwndFocus)).c_str()
                    : "null");

    const char* separator = "";
    for (HWND child = GetWindow(frame, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    {
        RECT bounds;
        GetWindowRect(child, &bounds);
        MapWindowPoints(HWND_DESKTOP, frame, reinterpret_cast<POINT*>(&bounds), 2);
        std::printf("%s{\"class\": %s, \"text\": %s, \"id\": %d, \"style\": %lld, "
                    "\"position\": [%ld, %ld], \"size\": [%ld, %ld]}",
                    separator, JsonString(ClassOf(child)).c_str(), JsonString(TextOf(child)).c_str(), GetDlgCtrlID(child),
                    static_cast<long long>(GetWindowLongPtrW(child, GWL_STYLE)), bounds.left, bounds.top,
                    bounds.right - bounds.left, bounds.bottom - bounds.top);
        separator = ", ";
    }
    std::printf("]}\n");
    return 0;
}
