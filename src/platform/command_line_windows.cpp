#include "platform/platform.h"

#include <windows.h>

namespace platform
{

bool IsOption(const wxString& argument, const wxString& name)
{
    // Windows programs take options with a slash as often as with dashes,
    // and players type either in any case.
    return argument.IsSameAs("--" + name, false) || argument.IsSameAs("/" + name, false);
}

void ShowCheckReport(const wxString& report, bool passed)
{
    // A program without a console has no standard output to write to.
    ::MessageBoxW(nullptr, report.wc_str(), L"Settings check",
                  MB_OK | (passed ? MB_ICONINFORMATION : MB_ICONERROR));
}

} // namespace platform
