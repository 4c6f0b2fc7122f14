#pragma once

// Checks the settings file for its mod maker, shows every finding where the
// platform lets them read it, and returns the status to end with: 0 when
// nothing refuses the start, else 1.
int ReportSettingsCheck();
