#pragma once

#include <wx/string.h>

// What one start of the front end does. A player's start reads nothing from
// the command line; a mod maker asks for the others with an option as the
// only or first argument (--preview, --check; /preview, /check on Windows).
// Anything else there is ignored: a player's shortcut or a store's launcher
// may pass arguments of its own. A preview may name the language to show
// after its option (--preview de), in place of the system's.
enum class StartupMode
{
    Play,    // start the game, wait, then the marker or the splash
    Preview, // the splash at once: no game, no wait, no marker read or written
    Check    // report every finding in the settings, and end
};

StartupMode StartupModeOf(int argumentCount, const wxString& firstArgument);
