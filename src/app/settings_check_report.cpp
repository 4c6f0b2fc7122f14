#include "app/settings_check_report.h"

#include "app/installation_directory.h"
#include "picture/picture_loader.h"
#include "platform/platform.h"
#include "settings/settings_check.h"
#include "settings/settings_file.h"
#include "splash/splash_controls.h"

#include <wx/image.h>
#include <wx/log.h>

namespace
{

// How the splash would lay its controls out for these settings: measured in
// the mod maker's own fonts, against the picture the settings name.
std::vector<wxString> LayoutFindings()
{
    const SettingsReading reading = LoadSettings();
    if (!reading.refusal.empty())
        return {};
    EnterInstallationDirectory(reading.settings);
    // A picture that cannot be used is the check's own finding, not the log's.
    wxLogNull quiet;
    const wxImage picture = LoadSplashPicture(reading.settings.LocalPicturePath());
    return DescribeSplashLayout(reading.settings, picture.IsOk() ? picture.GetWidth() : 0);
}

} // namespace

int ReportSettingsCheck()
{
    SettingsFindings findings = CheckSettingsForMakers();
    if (findings.errors.empty())
    {
        for (const wxString& finding : LayoutFindings())
            findings.warnings.push_back(finding);
    }

    wxString report;
    for (const wxString& error : findings.errors)
        report << "error: " << error << "\n";
    for (const wxString& warning : findings.warnings)
        report << "warning: " << warning << "\n";
    if (findings.errors.empty())
        report << (findings.warnings.empty() ? "No problems found.\n" : "Nothing refuses the start.\n");
    platform::ShowCheckReport(report, findings.errors.empty());
    return findings.errors.empty() ? 0 : 1;
}
