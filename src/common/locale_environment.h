#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

// The environment's languages as gettext reads it, `variable` giving each
// variable's bytes as the environment holds them (nullptr when unset):
// LANGUAGE's list, then the messages' locale (the first of LC_ALL,
// LC_MESSAGES and LANG that is set, empty counting as unset), whether or not
// that locale is installed; nothing at all when that locale is exactly C or
// POSIX, or none is set. glibc's gettext (2.36, guess_category_value) turns
// LANGUAGE off only for the locale named "C", which setlocale makes of
// "POSIX" too; C.UTF-8 is a locale of its own, where LANGUAGE counts.
//
// Names are read byte for byte (as Latin-1), never converted as text: an
// environment need not hold valid text, and an invalid byte then spoils only
// the name it is in, which names no language unless the byte is in the
// codeset, as gettext passes over a LANGUAGE entry it finds no language in
// and normalises a codeset's invalid bytes away.
std::vector<wxString> LocaleNamesFromEnvironment(const std::function<const char*(const char*)>& variable);
