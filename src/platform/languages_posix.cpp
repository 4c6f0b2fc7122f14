#include "platform/platform.h"

#include "common/locale_environment.h"

#include <cstdlib>

namespace platform
{

std::vector<wxString> PlayerLocaleNames()
{
    return LocaleNamesFromEnvironment([](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr ? wxString() : wxString(value, wxConvLibc);
    });
}

} // namespace platform
