#pragma once

#include <vector>

#include <wx/string.h>

// What a mod maker's check of the settings finds, one sentence each; both
// lists empty means all is well. Errors are what would stop a start or
// leave the splash without its picture; warnings are what is allowed but
// rarely meant.
struct SettingsFindings
{
    std::vector<wxString> errors;
    std::vector<wxString> warnings;
};

// Checks the settings file beside the program (every key, not only the
// first that is wrong), the picture it names through the program's own
// picture loading, and a Program named with a folder (a regular file in the
// installation). Without a settings file, the compiled-in picture is
// checked. Paths are relative to the working directory, as in a start: the
// caller enters the installation directory first.
SettingsFindings CheckSettingsForMakers();
