#include "platform/platform.h"

#include <array>
#include <utility>

namespace platform
{

namespace
{

// The C locale under any of its names; C.UTF-8 and POSIX.UTF-8 are it with
// another codeset.
bool IsTheCLocale(const wxString& name)
{
    const wxString withoutCodeset = name.BeforeFirst('.');
    return withoutCodeset == "C" || withoutCodeset == "POSIX";
}

// A region subtag: two letters or three digits (an extended language
// subtag has three letters).
bool IsRegion(const wxString& subtag)
{
    const auto isLetter = [](wxUniChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](wxUniChar c) { return c >= '0' && c <= '9'; };
    if (subtag.length() == 2)
        return isLetter(subtag[0]) && isLetter(subtag[1]);
    return subtag.length() == 3 && isDigit(subtag[0]) && isDigit(subtag[1]) && isDigit(subtag[2]);
}

} // namespace

std::vector<wxString> LocaleNamesFromEnvironment(const std::function<wxString(const char*)>& variable)
{
    // The messages' locale is the first of these that is set at all: an
    // empty variable counts as unset, and none set is the C locale.
    wxString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        locale = variable(name);
        if (!locale.empty())
            break;
    }
    std::vector<wxString> names;
    if (locale.empty() || IsTheCLocale(locale))
        return names;
    for (const wxString& entry : wxSplit(variable("LANGUAGE"), ':', '\0'))
    {
        if (!entry.empty())
            names.push_back(entry);
    }
    names.push_back(locale);
    return names;
}

wxString LocaleNameOfWindowsLanguage(const wxString& windowsName)
{
    // The scripts whose locale modifier says the same thing.
    static const std::array<std::pair<const char*, const char*>, 3> scriptModifiers = {{
        {"Latn", "latin"},
        {"Cyrl", "cyrillic"},
        {"Deva", "devanagari"},
    }};
    const wxArrayString subtags = wxSplit(windowsName, '-', '\0');
    if (subtags.empty())
        return wxString();
    wxString language = subtags[0];
    wxString region;
    wxString modifier;
    for (std::size_t index = 1; index < subtags.size(); ++index)
    {
        const wxString& subtag = subtags[index];
        if (subtag.length() == 4 && modifier.empty() && region.empty())
        {
            for (const auto& [script, scriptModifier] : scriptModifiers)
            {
                if (subtag.CmpNoCase(script) == 0)
                    modifier = scriptModifier;
            }
        }
        else if (IsRegion(subtag) && region.empty())
            region = subtag;
        else
            break; // variants and private use say nothing a locale name can
    }
    wxString name = language;
    if (!region.empty())
        name += "_" + region;
    if (!modifier.empty())
        name += "@" + modifier;
    return name;
}

} // namespace platform
