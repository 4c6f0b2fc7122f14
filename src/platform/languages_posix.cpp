/*
 * Hands getenv to the shared locale lookup, which puts LANGUAGE's entries before the locale.
 */
#include "platform/platform.h"

#include "common/locale_environment.h"

#include <cstdlib>

namespace platform
{

std::vector<wxString> PlayerLocaleNames()
{
    return LocaleNamesFromEnvironment([](const char* name) { return std::getenv(name); });
}

} // namespace platform
