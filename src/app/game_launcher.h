#pragma once

#include <wx/string.h>

// Starts the game and gives it a head start before anything else happens.
class GameLauncher
{
public:
    GameLauncher(const wxString& commandLine, unsigned long waitMilliseconds);

    // Starts the command line as a new process without waiting for it, then
    // blocks for the wait whether or not the start succeeded.
    void Launch();

private:
    wxString m_commandLine;
    unsigned long m_waitMilliseconds;
};
