/*
 * Runs LoadSettings and passes its refusal on as an error; an empty refusal adds none.
 */
#include "settings/settings_check.h"

#include "settings/settings_file.h"

SettingsFindings CheckSettingsForMakers()
{
    SettingsFindings findings;
    const SettingsReading reading = LoadSettings();
    if (!reading.refusal.empty())
        findings.errors.push_back(reading.refusal);
    return findings;
}
