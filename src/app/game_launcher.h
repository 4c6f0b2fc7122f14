#pragma once

#include <cstddef>

// Starts the game and gives it a head start before anything else happens.
class GameLauncher
{
public:
    static constexpr std::size_t COMMAND_LINE_CAPACITY = 4096;

    // The command line must fit the buffer, terminator included.
    explicit GameLauncher(const char* commandLine);

    // Starts the command line as a new process without waiting for it, then
    // blocks for GAME_START_WAIT_MS whether or not the start succeeded.
    void Launch();

private:
    char m_commandLine[COMMAND_LINE_CAPACITY];
};
