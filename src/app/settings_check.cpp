#include "app/settings_check.h"

#include "app/installation_directory.h"
#include "common/captured_log.h"
#include "picture/picture_loader.h"
#include "platform/platform.h"
#include "settings/closest_name.h"
#include "settings/setting_rules.h"
#include "splash/splash_controls.h"

#include <algorithm>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

namespace
{

// How many names of the mod directory a missing picture's finding offers.
constexpr std::size_t NAMES_OFFERED = 3;

// The file and the line to mend, then the clause: "frontend.ini line 3:
// [Splash] Title is empty: ...". The reader's own complaints already begin
// with their line, which the sentence names once. Without a settings file,
// the clause alone.
wxString Sentence(const wxString& path, int line, wxString clause)
{
    if (clause.EndsWith("."))
        clause.RemoveLast();
    const wxString end = clause.EndsWith("?") ? "" : ".";
    if (path.empty())
        return clause + end;
    wxString subject = path;
    if (line > 0)
    {
        subject << " line " << line;
        wxString rest;
        if (clause.StartsWith(wxString::Format("line %d: ", line), &rest))
            clause = rest;
    }
    return subject + ": " + clause + end;
}

// A finding that another language's check may make again, said once.
void AddOnce(SettingsFindings& findings, const CheckFinding& finding)
{
    const auto same = [&finding](const CheckFinding& other) {
        return other.line == finding.line && other.sentence == finding.sentence;
    };
    if (std::none_of(findings.findings.begin(), findings.findings.end(), same))
        findings.findings.push_back(finding);
}

void Add(SettingsFindings& findings, const SettingsReview& review, bool error, int line, const wxString& clause)
{
    findings.findings.push_back({error, line, Sentence(review.path, line, clause)});
}

// The first refusal the loader logged, without its sentence's end, to go
// inside a finding's sentence.
wxString FirstRefusal(const CapturedLog& refusals)
{
    wxString refusal = refusals.Messages().front();
    if (refusal.EndsWith("."))
        refusal.RemoveLast();
    return refusal;
}

// The names of the regular files in `directory`, for a finding to offer.
std::vector<wxString> NamesIn(const wxString& directory)
{
    std::vector<wxString> names;
    wxLogNull quiet;
    wxDir listing(directory);
    wxString name;
    for (bool more = listing.IsOpened() && listing.GetFirst(&name, wxString(), wxDIR_FILES); more;
         more = listing.GetNext(&name))
        names.push_back(name);
    return names;
}

// A picture that is not there: where it was looked for and the names there
// that come closest (shown with their control characters escaped, as every
// line of the report is: others may write that directory).
wxString MissingPicture(const Settings& settings)
{
    const wxString directory = settings.LocalModDirectoryPath();
    if (!wxDirExists(directory))
        return "is not there: the mod directory " + directory +
               " is missing from the installation; make it there and put the picture in it";
    const std::vector<wxString> closest = NearestNames(settings.pictureName, NamesIn(directory), NAMES_OFFERED);
    wxString offered;
    for (const wxString& name : closest)
        offered << (offered.empty() ? "" : ", ") << setting_rules::WithControlCharactersShown(name);
    if (offered.empty())
        return "is not in " + directory + ": put the picture there";
    return "is not in " + directory + ": write the name of a picture that is there (closest: " + offered + ")";
}

// The picture as the splash would load it, and its double-size copy as a
// screen at twice the scale would: each refusal in the loader's own words
// (they name the file's path), after the setting it comes from.
void CheckPicture(const SettingsReview& review, const Settings& settings, int line, SettingsFindings& findings)
{
    const wxString setting = "[Splash] " + review.NameOn("Picture", line) + " " + settings.pictureName + " ";
    const platform::HeldDirectory directory(settings.LocalModDirectoryPath());
    if (platform::OpenRegularFile(directory, settings.pictureName, platform::LinkAtName::Follow).status ==
        platform::OpenedFile::Status::Missing)
    {
        Add(findings, review, true, line, setting + MissingPicture(settings));
        return;
    }
    wxImage picture;
    {
        const CapturedLog refusals;
        picture = LoadSplashPicture(directory, settings.pictureName);
        if (!picture.IsOk())
        {
            Add(findings, review, true, line,
                setting + "cannot be shown: " +
                    (refusals.Messages().empty() ? wxString("it cannot be loaded") : FirstRefusal(refusals)));
            return;
        }
    }
    // A missing copy is allowed, and the loader says nothing of it.
    const wxString doubleSize = DoubleSizePictureName(settings.pictureName);
    const CapturedLog doubleRefusals;
    LoadDoubleSizePicture(directory, doubleSize, picture);
    if (!doubleRefusals.Messages().empty())
        Add(findings, review, true, line,
            setting + "has a double-size copy " + doubleSize + " that a screen at twice the scale cannot show: " +
                FirstRefusal(doubleRefusals) + "; make it exactly twice the picture's size, or remove it");
}

// A program named with a folder is started from the installation only, so
// it must be there.
void CheckProgramInAFolder(const SettingsReview& review, SettingsFindings& findings)
{
    const wxString& program = review.settings.gameProgram;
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
    Add(findings, review, true, review.LineOf("Program"),
        "[Game] Program " + program + " " + why + ": write its path from the installation's directory (the installation is " +
            wxGetCwd() + ")");
}

// A plain name is looked up where the launch looks. Only in the
// installation, where the launch does not look, it would fail for every
// player; found nowhere here, it may still be where players have it.
void CheckPlainProgram(const SettingsReview& review, SettingsFindings& findings)
{
    const wxString& program = review.settings.gameProgram;
    const platform::ProgramLookup lookup = platform::FindProgramAsTheLaunchWould(program);
    if (!lookup.found.empty())
        return;
    const wxString inInstallation = platform::LocalPath(".\\" + program);
    const int line = review.LineOf("Program");
    if (platform::OpenRegularFile(inInstallation, platform::LinkAtName::Follow).status ==
        platform::OpenedFile::Status::Opened)
    {
        Add(findings, review, true, line,
            "[Game] Program " + program + " is in the installation, where a start does not look for a program "
                                          "named without a folder (it looks in " +
                lookup.places + "): write " + inInstallation);
        return;
    }
    Add(findings, review, false, line,
        "[Game] Program " + program + " is not in " + lookup.places + "," +
            " on this machine: players need it there, or write its path from the installation's directory");
}

// How the splash would lay its controls out for these settings: measured in
// the mod maker's own fonts, against the picture the settings name. Each
// finding names the key whose label pushed the layout.
void CheckLayout(const SettingsReview& review, const std::vector<LanguageTag>& languages, SettingsFindings& findings)
{
    const Settings settings = review.SettingsFor(languages);
    // A picture that cannot be used is the check's own finding, not the log's.
    wxLogNull quiet;
    const wxImage picture = LoadSplashPicture(settings.LocalPicturePath());
    for (const wxString& finding : DescribeSplashLayout(settings, picture.IsOk() ? picture.GetWidth() : 0))
    {
        wxString key;
        finding.StartsWith("[Splash] ", &key);
        key = key.BeforeFirst('\'');
        const int line = review.LineFor(key, languages);
        // A language's own label is named with its tag: "[Splash] CheckBox[uk]'s label ...".
        wxString named = finding;
        named.Replace("[Splash] " + key + "'s", "[Splash] " + review.NameOn(key, line) + "'s", false);
        AddOnce(findings, {false, line, line > 0 ? Sentence(review.path, line, named) : named});
    }
}

// A marker already in the mod directory (left from the mod maker's own
// tries) silences every start there, and every player's if it ships.
void CheckNoMarkerShipped(const SettingsReview& review, SettingsFindings& findings)
{
    const Settings& settings = review.settings;
    const platform::HeldDirectory directory(settings.LocalModDirectoryPath());
    if (!platform::CanReadRegularFile(directory, settings.markerName))
        return;
    Add(findings, review, false, review.LineOf("Marker"),
        "[Splash] Marker " + settings.markerName + " is already in " + settings.LocalModDirectoryPath() +
            ": a start there ends without the splash; delete it, and leave it out of the release");
}

// The picture of each language the file gives one for, when it is not the
// plain one.
void CheckLanguagePictures(const SettingsReview& review, SettingsFindings& findings)
{
    std::vector<wxString> checked = {review.settings.pictureName};
    for (const LanguageTag& language : review.Languages())
    {
        const Settings settings = review.SettingsFor({language});
        if (std::find(checked.begin(), checked.end(), settings.pictureName) != checked.end())
            continue;
        checked.push_back(settings.pictureName);
        CheckPicture(review, settings, review.LineFor("Picture", {language}), findings);
    }
}

// Which languages have values of their own, for the report's end.
wxString LanguagesServed(const SettingsReview& review)
{
    wxString names;
    for (const LanguageTag& language : review.Languages())
        names << (names.empty() ? "" : ", ") << language.Name();
    if (names.empty())
        return wxString();
    return "note: values of their own for " + names + "; every other language gets the plain values.\n";
}

} // namespace

std::vector<wxString> SettingsFindings::Errors() const
{
    std::vector<wxString> sentences;
    for (const CheckFinding& finding : findings)
    {
        if (finding.error)
            sentences.push_back(finding.sentence);
    }
    return sentences;
}

std::vector<wxString> SettingsFindings::Warnings() const
{
    std::vector<wxString> sentences;
    for (const CheckFinding& finding : findings)
    {
        if (!finding.error)
            sentences.push_back(finding.sentence);
    }
    return sentences;
}

SettingsFindings CheckSettingsForMakers(const SettingsReview& review)
{
    SettingsFindings findings;
    for (const SettingsFinding& error : review.errors)
        Add(findings, review, true, error.line, error.text);
    for (const SettingsFinding& warning : review.warnings)
        Add(findings, review, false, warning.line, warning.text);

    // A refused name keeps the compiled-in one, which the mod maker did not
    // mean, and so does one the reader took from no section of these
    // settings: checking those would only add findings about files the mod
    // maker never named.
    const bool known = !review.sectionsLost;
    if (!review.unreadable && !review.Refused("ModDirectory") && !review.Refused("Picture") &&
        (known || (review.Written("Picture") && review.Written("ModDirectory"))))
    {
        CheckPicture(review, review.settings,
                     review.Written("Picture") ? review.LineOf("Picture") : review.LineOf("ModDirectory"), findings);
        CheckLanguagePictures(review, findings);
    }
    if (!review.unreadable && !review.Refused("ModDirectory") && !review.Refused("Marker") && known)
        CheckNoMarkerShipped(review, findings);
    if (!review.unreadable && !review.Refused("Program") && (known || review.Written("Program")))
    {
        const wxString& program = review.settings.gameProgram;
        if (program.Find('\\') == wxNOT_FOUND && program.Find('/') == wxNOT_FOUND)
            CheckPlainProgram(review, findings);
        else
            CheckProgramInAFolder(review, findings);
    }
    std::stable_sort(findings.findings.begin(), findings.findings.end(),
                     [](const CheckFinding& one, const CheckFinding& other) { return one.line < other.line; });
    return findings;
}

int ReportSettingsCheck(const wxString& unmeasured)
{
    const SettingsReview review = ReviewSettings(ReadSettingsFile());
    // The picture and a program named with a folder are looked for where a
    // start would look for them, also when the check was started elsewhere;
    // a refused file's mod directory is no start's, so the compiled-in one
    // leads there.
    EnterInstallationDirectory(review.errors.empty() ? review.settings : Settings());
    SettingsFindings findings = CheckSettingsForMakers(review);
    const bool refused = !findings.Errors().empty();
    if (!refused && unmeasured.empty())
    {
        // The plain labels, then each language's with its picture: each
        // finding once.
        CheckLayout(review, {}, findings);
        for (const LanguageTag& language : review.Languages())
            CheckLayout(review, {language}, findings);
        std::stable_sort(findings.findings.begin(), findings.findings.end(),
                         [](const CheckFinding& one, const CheckFinding& other) { return one.line < other.line; });
    }

    // Paths, names and complaints alike may hold what a terminal would act
    // on: each line shows its control characters, as the refusal does.
    wxString report;
    for (const CheckFinding& finding : findings.findings)
        report << (finding.error ? "error: " : "warning: ")
               << setting_rules::WithControlCharactersShown(finding.sentence) << "\n";
    if (!unmeasured.empty())
        report << "note: the controls' layout was not checked: the labels' widths were not measured, as "
               << setting_rules::WithControlCharactersShown(unmeasured) << ".\n";
    report << LanguagesServed(review);
    if (!refused)
        report << (findings.findings.empty() ? "No problems found.\n" : "Nothing refuses the start.\n");
    platform::ShowCheckReport(report, !refused);
    return refused ? 1 : 0;
}
