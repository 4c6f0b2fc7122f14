#include "platform/platform.h"

#include <windows.h>

namespace platform
{

std::vector<wxString> PlayerLocaleNames()
{
    // The user's display languages in their order, as a list of names each
    // ended by a NUL, the list by another.
    ULONG count = 0;
    ULONG length = 0;
    std::vector<wxString> names;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) || length == 0)
        return names;
    std::vector<wchar_t> buffer(length);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &length))
        return names;
    for (const wchar_t* name = buffer.data(); name < buffer.data() + buffer.size() && *name != L'\0';
         name += wcslen(name) + 1)
        names.push_back(name);
    return names;
}

} // namespace platform
