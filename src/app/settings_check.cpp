#include "app/settings_check.h"

#include "app/installation_directory.h"
#include "common/captured_log.h"
#include "picture/picture_loader.h"
#include "platform/platform.h"
#include "settings/setting_rules.h"
#include "splash/splash_controls.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

namespace
{

// A finding about `subject` (a file's path) as one sentence.
wxString Sentence(const wxString& subject, const wxString& clause)
{
    return subject + ": " + clause + (clause.EndsWith("?") ? "" : ".");
}

// The picture as the splash would load it: what the loader refuses, in its
// own words (they name the picture's path).
void CheckPicture(const Settings& settings, SettingsFindings& findings)
{
    const CapturedLog refusals;
    const wxImage picture = LoadSplashPicture(settings.LocalPicturePath());
    if (picture.IsOk())
        return;
    if (refusals.Messages().empty())
        findings.errors.push_back(Sentence(settings.LocalPicturePath(), "cannot be loaded as a picture"));
    else
        findings.errors.push_back(refusals.Messages().front());
}

// A program named with a folder is started from the installation only, so
// it must be there; a plain name is looked for elsewhere too, which a check
// in the installation cannot judge.
void CheckProgram(const Settings& settings, const wxString& settingsPath, SettingsFindings& findings)
{
    const wxString& program = settings.gameProgram;
    if (program.Find('\\') == wxNOT_FOUND && program.Find('/') == wxNOT_FOUND)
        return;
    const platform::OpenedFile file =
        platform::OpenRegularFile(platform::LocalPath(program), platform::LinkAtName::Follow);
    using Status = platform::OpenedFile::Status;
    if (file.status == Status::Opened)
        return;
    wxString why = "cannot be read there: " + file.reason;
    if (file.status == Status::Missing)
        why = "is not there";
    else if (file.status == Status::NotRegular)
        why = "is not a regular file there";
    findings.errors.push_back(
        Sentence(settingsPath, "[Game] Program " + program + " " + why + " (the installation is " + wxGetCwd() + ")"));
}

// How the splash would lay its controls out for these settings: measured in
// the mod maker's own fonts, against the picture the settings name.
std::vector<wxString> LayoutFindings(const Settings& settings)
{
    // A picture that cannot be used is the check's own finding, not the log's.
    wxLogNull quiet;
    const wxImage picture = LoadSplashPicture(settings.LocalPicturePath());
    return DescribeSplashLayout(settings, picture.IsOk() ? picture.GetWidth() : 0);
}

} // namespace

SettingsFindings CheckSettingsForMakers(const SettingsReview& review)
{
    SettingsFindings findings;
    for (const wxString& error : review.errors)
        findings.errors.push_back(Sentence(review.path, error));
    for (const wxString& warning : review.warnings)
        findings.warnings.push_back(Sentence(review.path, warning));

    // A refused name keeps the compiled-in one, which the mod maker did not
    // mean: checking that would only add a finding about the wrong file.
    if (review.unreadable)
        return findings;
    if (!review.Refused("ModDirectory") && !review.Refused("Picture"))
        CheckPicture(review.settings, findings);
    if (!review.Refused("Program"))
        CheckProgram(review.settings, review.path, findings);
    return findings;
}

int ReportSettingsCheck()
{
    const SettingsReview review = ReviewSettings(ReadSettingsFile());
    // The picture and a program named with a folder are looked for where a
    // start would look for them, also when the check was started elsewhere;
    // a refused file's mod directory is no start's, so the compiled-in one
    // leads there.
    EnterInstallationDirectory(review.errors.empty() ? review.settings : Settings());
    SettingsFindings findings = CheckSettingsForMakers(review);
    if (findings.errors.empty())
    {
        for (const wxString& finding : LayoutFindings(review.settings))
            findings.warnings.push_back(finding);
    }

    // Paths, names and complaints alike may hold what a terminal would act
    // on: each line shows its control characters, as the refusal does.
    wxString report;
    for (const wxString& error : findings.errors)
        report << "error: " << setting_rules::WithControlCharactersShown(error) << "\n";
    for (const wxString& warning : findings.warnings)
        report << "warning: " << setting_rules::WithControlCharactersShown(warning) << "\n";
    if (findings.errors.empty())
        report << (findings.warnings.empty() ? "No problems found.\n" : "Nothing refuses the start.\n");
    platform::ShowCheckReport(report, findings.errors.empty());
    return findings.errors.empty() ? 0 : 1;
}
