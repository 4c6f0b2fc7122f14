#pragma once

#include "settings/settings_review.h"

#include <vector>

#include <wx/string.h>

// A mod maker's --check: everything the settings file, the picture it names
// and the controls' layout for its labels would do to a start, reported
// where the platform lets the mod maker read it.

// What the check finds, one sentence each; both lists empty means all is
// well. Errors are what would stop a start or leave the splash without its
// picture; warnings are what is allowed but rarely meant.
struct SettingsFindings
{
    std::vector<wxString> errors;
    std::vector<wxString> warnings;
};

// The review's every finding (every key, not only the first that is
// wrong), the picture the settings name through the program's own picture
// loading, and a Program named with a folder (a regular file in the
// installation). Without a settings file, the compiled-in picture is
// checked. Paths are relative to the working directory, as in a start: the
// caller enters the installation directory first.
SettingsFindings CheckSettingsForMakers(const SettingsReview& review);

// Reads the settings file beside the program once, enters the installation
// as a start does, checks everything above and the controls' layout, shows
// every finding, and returns the status to end with: 0 when nothing refuses
// the start, else 1.
int ReportSettingsCheck();
