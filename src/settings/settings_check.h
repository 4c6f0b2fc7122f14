#pragma once

#include <vector>

#include <wx/string.h>

// What a mod maker's check of the settings file found: errors refuse the
// start, warnings do not.
struct SettingsFindings
{
    std::vector<wxString> errors;
    std::vector<wxString> warnings;
};

// Checks the settings file beside the program and what it names, and reports
// every finding, not just the first.
SettingsFindings CheckSettingsForMakers();
