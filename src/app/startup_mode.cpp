/*
 * Picks the start's mode from its first argument alone, else Play.
 */
#include "app/startup_mode.h"

#include "platform/platform.h"

StartupMode StartupModeOf(int argumentCount, const wxString& firstArgument)
{
    // The count includes the program's name: 1 means no argument.
    if (argumentCount < 2)
        return StartupMode::Play;
    if (platform::IsOption(firstArgument, "preview"))
        return StartupMode::Preview;
    if (platform::IsOption(firstArgument, "check"))
        return StartupMode::Check;
    return StartupMode::Play;
}
