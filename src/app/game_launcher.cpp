#include "app/game_launcher.h"

#include "platform/platform.h"

#include <cstring>

GameLauncher::GameLauncher(const char* commandLine, unsigned long waitMilliseconds)
    : m_waitMilliseconds(waitMilliseconds)
{
    std::strncpy(m_commandLine, commandLine, COMMAND_LINE_CAPACITY - 1);
    m_commandLine[COMMAND_LINE_CAPACITY - 1] = '\0';
}

void GameLauncher::Launch()
{
    // A failed start is reported in the toolkit's log; the wait happens
    // regardless. The buffer holds UTF-8, whatever the C library's locale
    // says.
    platform::StartProgram(wxString::FromUTF8(m_commandLine));
    platform::SleepMilliseconds(m_waitMilliseconds);
}
