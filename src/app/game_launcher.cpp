#include "app/game_launcher.h"

#include "platform/platform.h"

GameLauncher::GameLauncher(const wxString& commandLine, unsigned long waitMilliseconds)
    : m_commandLine(commandLine), m_waitMilliseconds(waitMilliseconds)
{
}

void GameLauncher::Launch()
{
    // A failed start is reported in the toolkit's log; the wait happens
    // regardless.
    platform::StartProgram(m_commandLine);
    platform::SleepMilliseconds(m_waitMilliseconds);
}
