/*
 * Matches options by exact, case-sensitive spelling with two dashes, and prints the check report
 * to standard output as UTF-8.
 */
#include "platform/platform.h"

#include <cstdio>

namespace platform
{

bool IsOption(const wxString& argument, const wxString& name)
{
    return argument == "--" + name;
}

void ShowCheckReport(const wxString& report, bool WXUNUSED(passed))
{
    const wxScopedCharBuffer text = report.utf8_str();
    std::fwrite(text.data(), 1, text.length(), stdout);
    std::fflush(stdout);
}

} // namespace platform
