// Reads a top-level window and its children back through the Windows API and
// prints what it finds as one JSON object: the frame's title, window and
// class styles, client size, whether it takes input, the keyboard focus of
// its thread, and every child in the
// order Windows keeps them (class, text, identifier, style, position in the
// frame's client area, size).
//
//   inspect_window.exe <window title>
//
// Exit status 1 when no window has that title.
#include "json_text.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace
{

std::wstring TextOf(HWND window)
{
    wchar_t text[512] = L"";
    GetWindowTextW(window, text, 512);
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[256] = L"";
    GetClassNameW(window, name, 256);
    return name;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    const HWND frame = FindWindowW(nullptr, argv[1]);
    if (frame == nullptr)
        return 1;

    const LONG_PTR style = GetWindowLongPtrW(frame, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(frame, GWL_EXSTYLE);
    RECT client;
    GetClientRect(frame, &client);

    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(frame, nullptr), &thread);

    std::printf("{\"title\": %s, \"style\": %lld, \"ex_style\": %lld, \"class_style\": %lld, "
                "\"client\": [%ld, %ld], \"enabled\": %s, \"focus_id\": %s, \"children\": [",
                JsonString(TextOf(frame)).c_str(), static_cast<long long>(style), static_cast<long long>(exStyle),
                static_cast<long long>(GetClassLongPtrW(frame, GCL_STYLE)), client.right, client.bottom,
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
