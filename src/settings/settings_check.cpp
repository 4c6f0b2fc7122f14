#include "settings/settings_check.h"

#include "picture/picture_loader.h"
#include "platform/platform.h"
#include "settings/captured_log.h"
#include "settings/settings_file.h"

#include <algorithm>

#include <wx/filefn.h>

namespace
{

// A finding about `subject` (a file's path) as one sentence.
wxString Sentence(const wxString& subject, const wxString& clause)
{
    return subject + ": " + clause + (clause.EndsWith("?") ? "" : ".");
}

bool Refused(const SettingsReview& review, const char* key)
{
    return std::find(review.refusedKeys.begin(), review.refusedKeys.end(), key) != review.refusedKeys.end();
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

} // namespace

SettingsFindings CheckSettingsForMakers()
{
    SettingsFindings findings;
    const SettingsFile file = ReadSettingsFile();
    if (!file.problem.empty())
    {
        findings.errors.push_back(Sentence(file.path, file.problem));
        return findings;
    }
    SettingsReview review;
    if (!file.path.empty())
        review = ReviewSettings(file.bytes);
    for (const wxString& error : review.errors)
        findings.errors.push_back(Sentence(file.path, error));
    for (const wxString& warning : review.warnings)
        findings.warnings.push_back(Sentence(file.path, warning));

    // A refused name keeps the compiled-in one, which the mod maker did not
    // mean: checking that would only add a finding about the wrong file.
    if (review.unreadable)
        return findings;
    if (!Refused(review, "ModDirectory") && !Refused(review, "Picture"))
        CheckPicture(review.settings, findings);
    if (!Refused(review, "Program"))
        CheckProgram(review.settings, file.path, findings);
    return findings;
}
