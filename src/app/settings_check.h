#pragma once

#include "settings/settings_review.h"

#include <vector>

#include <wx/string.h>

// A mod maker's --check: everything the settings file, the picture it names
// and the controls' layout for its labels would do to a start, reported
// where the platform lets the mod maker read it.

// What the check finds, in the file's order; none means all is well.
struct SettingsFindings
{
    wxString path; // the settings file's, empty when there is none
    std::vector<SettingsFinding> findings;

    // Each finding of one severity as a sentence (Sentence).
    std::vector<wxString> Errors() const;
    std::vector<wxString> Warnings() const;
};

// The review's every finding (every key, not only the first that is
// wrong); the picture the settings name and its double-size copy through
// the program's own picture loading; a Program named with a folder (a
// regular file in the installation), and one named without, looked up as a
// start's launch looks it up. A value the file did not write under one of
// its sections is not judged when part of the file was read by no rule (a
// misspelt section, keys before any section): what the mod maker meant
// there is not known. Without a settings file, the compiled-in values are
// checked. Paths are relative to the working directory, as in a start: the
// caller enters the installation directory first.
SettingsFindings CheckSettingsForMakers(const SettingsReview& review);

// Reads the settings file beside the program once, enters the installation
// as a start does, checks everything above and, unless `unmeasured` says
// why the labels cannot be measured (no display), the controls' layout;
// shows every finding, and returns the status to end with: 0 when nothing
// refuses the start, else 1.
int ReportSettingsCheck(const wxString& unmeasured = wxString());
