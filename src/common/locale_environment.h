#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

// The environment's languages as gettext reads it, `variable` giving each
// variable's value: LANGUAGE's list, then the messages' locale (the first of
// LC_ALL, LC_MESSAGES and LANG that is set, empty counting as unset),
// whether or not that locale is installed; nothing at all when that locale
// is C or POSIX (C.UTF-8 too), or none is set.
std::vector<wxString> LocaleNamesFromEnvironment(const std::function<wxString(const char*)>& variable);
