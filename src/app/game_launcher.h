#pragma once

#include "settings/settings.h"

// Starts the game and gives it a head start before anything else happens.
class GameLauncher
{
public:
    // The command line, in UTF-8, must fit the buffer, terminator included
    // (the settings file's check makes sure of it; a longer one would be cut).
    GameLauncher(const char* commandLine, unsigned long waitMilliseconds);

    // Starts the command line as a new process without waiting for it, then
    // blocks for the wait whether or not the start succeeded.
    void Launch();

private:
    char m_commandLine[COMMAND_LINE_CAPACITY];
    unsigned long m_waitMilliseconds;
};
