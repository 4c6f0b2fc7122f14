#include "common/locale_environment.h"

#include <wx/arrstr.h>

namespace
{

// Only these two names: gettext compares the locale's name with "C", and
// setlocale names the POSIX locale so.
bool IsTheCLocale(const wxString& name)
{
    return name == "C" || name == "POSIX";
}

// Every byte becomes one character, so no byte can make the conversion fail
// and take the whole value with it.
wxString BytesOf(const char* value)
{
    return value == nullptr ? wxString() : wxString(value, wxConvISO8859_1);
}

} // namespace

std::vector<wxString> LocaleNamesFromEnvironment(const std::function<const char*(const char*)>& variable)
{
    // The messages' locale is the first of these that is set at all: an
    // empty variable counts as unset, and none set is the C locale.
    wxString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        locale = BytesOf(variable(name));
        if (!locale.empty())
            break;
    }
    std::vector<wxString> names;
    if (locale.empty() || IsTheCLocale(locale))
        return names;
    for (const wxString& entry : wxSplit(BytesOf(variable("LANGUAGE")), ':', '\0'))
    {
        if (!entry.empty())
            names.push_back(entry);
    }
    names.push_back(locale);
    return names;
}
