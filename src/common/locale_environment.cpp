#include "common/locale_environment.h"

#include <wx/arrstr.h>

namespace
{

// The C locale under any of its names; C.UTF-8 and POSIX.UTF-8 are it with
// another codeset.
bool IsTheCLocale(const wxString& name)
{
    const wxString withoutCodeset = name.BeforeFirst('.');
    return withoutCodeset == "C" || withoutCodeset == "POSIX";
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

