#pragma once

#include "settings/settings.h"

// Every path the front end uses, and the game it starts, is relative to the
// working directory, which should be the game's installation. A shortcut
// with another "Start in", a Start menu search or a desktop entry without a
// working directory starts it elsewhere; when the working directory has no
// mod directory and the directory of the front end's own executable has
// one, that directory becomes the working directory. Otherwise nothing
// changes. Runs before the game is started, so that the game inherits it.
// The mod directory is the settings' (vostrelan unless a settings file names
// another).
void EnterInstallationDirectory(const Settings& settings);
