#include "app/game_launcher.h"

#include "platform/platform.h"

#include <cstring>

#include <wx/utils.h>

GameLauncher::GameLauncher(const char* commandLine, unsigned long waitMilliseconds)
    : m_waitMilliseconds(waitMilliseconds)
{
    std::strncpy(m_commandLine, commandLine, COMMAND_LINE_CAPACITY - 1);
    m_commandLine[COMMAND_LINE_CAPACITY - 1] = '\0';
}

void GameLauncher::Launch()
{
    // The toolkit reports a failed start in its own way; the wait happens
    // regardless, so the result is of no use here. The buffer holds UTF-8,
    // whatever the C library's locale says.
    wxExecute(wxString::FromUTF8(m_commandLine), wxEXEC_ASYNC, nullptr);
    platform::SleepMilliseconds(m_waitMilliseconds);
}
