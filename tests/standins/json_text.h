#pragma once

// What the Windows test programs write: JSON, one object a line, as the
// Linux stand-in writes it (tests/support reads both).
#include <windows.h>

#include <cstdio>
#include <string>

// `text` as a JSON string literal, quotes included, in plain ASCII: every
// other character as a \u escape.
inline std::string JsonString(const std::wstring& text)
{
    std::string out = "\"";
    for (wchar_t character : text)
    {
        if (character == L'"' || character == L'\\')
            out += '\\';
        if (character < 0x20 || character > 0x7E)
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(character));
            out += escaped;
        }
        else
        {
            out += static_cast<char>(character);
        }
    }
    return out + "\"";
}

// The system's clock as a Unix time, the stand-ins' common timeline.
inline double UnixTime(const FILETIME& time)
{
    const unsigned long long ticks =
        (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return (static_cast<double>(ticks) - 116444736000000000.0) / 1e7;
}

inline double UnixTimeNow()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return UnixTime(now);
}

// Appends one line to %STANDIN_RECORDS_WINDOWS%\<name>; false without it.
inline bool AppendRecord(const wchar_t* name, const std::string& line)
{
    const wchar_t* records = _wgetenv(L"STANDIN_RECORDS_WINDOWS");
    if (records == nullptr)
        return false;
    const std::wstring path = std::wstring(records) + L"\\" + name;
    if (std::FILE* log = _wfopen(path.c_str(), L"ab"))
    {
        std::fprintf(log, "%s\n", line.c_str());
        std::fclose(log);
    }
    return true;
}

// Sleeps for the seconds the environment variable names, if it is set.
inline void LingerAsTold(const wchar_t* variable)
{
    if (const wchar_t* linger = _wgetenv(variable))
        Sleep(static_cast<DWORD>(_wtof(linger) * 1000));
}
