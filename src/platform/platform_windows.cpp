#include "platform/platform.h"

#include "common/frontend_constants.h"

#include <cstdio>

#include <windows.h>

namespace platform
{

std::string LocalPath(const char* windowsRelativePath)
{
    return windowsRelativePath;
}

bool CanOpenForReading(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rt");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

void SleepMilliseconds(unsigned long milliseconds)
{
    ::Sleep(milliseconds);
}

wxString WebPageShellCommand()
{
    return WEB_PAGE_COMMAND;
}

} // namespace platform
