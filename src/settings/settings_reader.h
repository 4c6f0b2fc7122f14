#pragma once

#include "settings/settings_finding.h"

#include <string>
#include <vector>

#include <wx/string.h>

// The INI reader under the settings: the toolkit's own (wxFileConfig), whose
// quirks stay inside settings_reader.cpp. It hands what the file says in
// the file's order, each with its line, as a line-by-line reader would.

// A key = value line. Names are as the file first wrote them; the value
// with the blanks at its ends dropped, and nothing in it expanded.
struct SettingsEntry
{
    wxString section; // empty before any section; "Game/Extra" for a section within a section
    wxString name;
    wxString value;
    int line = 0;
};

// A section, where the file first opens it.
struct SettingsSection
{
    wxString name;
    int line = 0;
};

struct SettingsText
{
    std::vector<SettingsSection> sections;
    // A key given twice in a section is here once, with the later value.
    std::vector<SettingsEntry> entries;
    // The lines the reader could not take, as errors on their lines: a
    // line without '=', text after a section's name, a key given twice.
    std::vector<SettingsFinding> complaints;
};

// Reads `text`, UTF-8 without a byte order mark.
SettingsText ReadSettingsText(const std::string& text);
