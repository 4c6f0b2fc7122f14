#include "app/settings_check.h"

#include "app/installation_directory.h"
#include "common/captured_log.h"
#include "picture/picture_loader.h"
#include "platform/platform.h"
#include "settings/closest_name.h"
#include "settings/setting_rules.h"
#include "splash/splash_controls.h"

#include <algorithm>
#include <map>
#include <set>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

namespace
{

using Severity = SettingsFinding::Severity;

// How many names of the mod directory a missing picture's finding offers.
constexpr std::size_t NAMES_OFFERED = 3;

// A finding about `key`, named as the file wrote it on `line`
// ("Picture[de]"), whose problem begins with `value` when it is about a
// value the key names.
SettingsFinding AboutKey(const SettingsReview& review, const SettingKey& key, int line, const wxString& problem,
                         Severity severity = Severity::Error)
{
    return {severity, line, &key, key.section, review.NameOn(key, line), problem};
}

// A finding that another language's check may make again, said once.
void AddOnce(SettingsFindings& findings, const SettingsFinding& finding)
{
    const auto same = [&finding](const SettingsFinding& other) {
        return other.line == finding.line && other.Subject() == finding.Subject();
    };
    if (std::none_of(findings.findings.begin(), findings.findings.end(), same))
        findings.findings.push_back(finding);
}

void InTheFilesOrder(SettingsFindings& findings)
{
    std::stable_sort(findings.findings.begin(), findings.findings.end(),
                     [](const SettingsFinding& one, const SettingsFinding& other) { return one.line < other.line; });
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

// The name `directory` holds for `name` in another case, when it holds
// none in `name`'s own: Windows would open it, Linux would not.
wxString OtherCaseOf(const wxString& name, const wxString& directory)
{
    const std::vector<wxString> names = NamesIn(directory);
    if (std::find(names.begin(), names.end(), name) != names.end())
        return wxString();
    const auto other = std::find_if(names.begin(), names.end(),
                                    [&name](const wxString& there) { return there.CmpNoCase(name) == 0; });
    return other == names.end() ? wxString() : *other;
}

// A file that is not there: where it was looked for and the names there
// that come closest (shown with their control characters escaped, as every
// line of the report is: others may write that directory).
wxString MissingFile(const Settings& settings, const SettingKey& key)
{
    const wxString directory = settings.LocalModDirectoryPath();
    const wxString what = wxString(key.name).Lower();
    if (!wxDirExists(directory))
        return "is not there: the mod directory " + directory +
               " is missing from the installation; make it there and put the " + what + " in it";
    const std::vector<wxString> closest = NearestNames(settings.*key.member, NamesIn(directory), NAMES_OFFERED);
    wxString offered;
    for (const wxString& name : closest)
        offered << (offered.empty() ? "" : ", ") << setting_rules::WithControlCharactersShown(name);
    if (offered.empty())
        return "is not in " + directory + ": put the " + what + " there";
    const wxString article = wxString("aeiou").Find(what[0]) == wxNOT_FOUND ? "a " : "an ";
    return "is not in " + directory + ": write the name of " + article + what + " that is there (closest: " + offered +
           ")";
}

// The picture of `key` as the splash would load it, and a splash picture's
// double-size copy as a screen at twice the scale would: each refusal in the loader's
// own words (they name the file's path), after the setting it comes from.
void CheckPicture(const SettingsReview& review, const SettingKey& key, const Settings& settings, int line,
                  SettingsFindings& findings)
{
    const wxString& name = settings.*key.member;
    const auto finding = [&](const wxString& problem) { return AboutKey(review, key, line, name + " " + problem); };
    if (const wxString there = OtherCaseOf(name, settings.LocalModDirectoryPath()); !there.empty())
    {
        findings.findings.push_back(
            finding("is written " + setting_rules::WithControlCharactersShown(there) + " in " +
                    settings.LocalModDirectoryPath() +
                    ": write the name as it is there, in its case, which Linux holds to (and the release serves "
                    "players on Linux too)"));
        return;
    }
    const platform::HeldDirectory directory(settings.LocalModDirectoryPath());
    if (platform::OpenRegularFile(directory, name, platform::LinkAtName::Follow).status ==
        platform::OpenedFile::Status::Missing)
    {
        findings.findings.push_back(finding(MissingFile(settings, key)));
        return;
    }
    wxImage picture;
    {
        const CapturedLog refusals;
        picture = LoadSplashPicture(directory, name);
        if (!picture.IsOk())
        {
            findings.findings.push_back(finding(
                "cannot be shown: " +
                (refusals.Messages().empty() ? wxString("it cannot be loaded") : FirstRefusal(refusals))));
            return;
        }
    }
    // A missing copy is allowed, and the loader says nothing of it.
    if (key.kind != SettingKind::Picture)
        return;
    const wxString doubleSize = DoubleSizePictureName(name);
    const CapturedLog doubleRefusals;
    LoadDoubleSizePicture(directory, doubleSize, picture);
    if (!doubleRefusals.Messages().empty())
        findings.findings.push_back(finding("has a double-size copy " + doubleSize +
                                            " that a screen at twice the scale cannot show: " +
                                            FirstRefusal(doubleRefusals) +
                                            "; make it exactly twice the picture's size, or remove it"));
}

// The picture of `key` for the plain settings, then for each language the
// file gives one for, when it is not one already checked. A key without a
// value names no file.
void CheckPictures(const SettingsReview& review, const SettingKey& key, SettingsFindings& findings)
{
    const SettingKey& modDirectory = KeyOf(&Settings::modDirectory);
    std::vector<wxString> checked = {wxString()};
    if (!(review.settings.*key.member).empty())
    {
        CheckPicture(review, key, review.settings,
                     review.Written(key) ? review.LineOf(key) : review.LineOf(modDirectory), findings);
        checked.push_back(review.settings.*key.member);
    }
    for (const LanguageTag& language : review.Languages())
    {
        const Settings settings = review.SettingsFor({language});
        if (std::find(checked.begin(), checked.end(), settings.*key.member) != checked.end())
            continue;
        checked.push_back(settings.*key.member);
        CheckPicture(review, key, settings, review.LineFor(key, {language}), findings);
    }
}

// A program named with a folder is started from the installation only, so
// it must be there.
void CheckProgramInAFolder(const SettingsReview& review, SettingsFindings& findings)
{
    const SettingKey& key = KeyOf(&Settings::gameProgram);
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
    findings.findings.push_back(AboutKey(review, key, review.LineOf(key),
                                         program + " " + why +
                                             ": write its path from the installation's directory (the installation "
                                             "is " + wxGetCwd() + ")"));
}

// A plain name is looked up where the launch looks. Only in the
// installation, where the launch does not look, it would fail for every
// player; found nowhere here, it may still be where players have it.
void CheckPlainProgram(const SettingsReview& review, SettingsFindings& findings)
{
    const SettingKey& key = KeyOf(&Settings::gameProgram);
    const wxString& program = review.settings.gameProgram;
    const platform::ProgramLookup lookup = platform::FindProgramAsTheLaunchWould(program);
    if (!lookup.found.empty())
        return;
    const wxString inInstallation = platform::LocalPath(".\\" + program);
    const int line = review.LineOf(key);
    if (platform::OpenRegularFile(inInstallation, platform::LinkAtName::Follow).status ==
        platform::OpenedFile::Status::Opened)
    {
        findings.findings.push_back(AboutKey(review, key, line,
                                             program + " is in the installation, where a start does not look for a "
                                                       "program named without a folder (it looks in " +
                                                 lookup.places + "): write " + inInstallation));
        return;
    }
    findings.findings.push_back(AboutKey(review, key, line,
                                         program + " is not in " + lookup.places +
                                             ", on this machine: players need it there, or write its path from the "
                                             "installation's directory",
                                         Severity::Warning));
}

// The key whose label a layout finding is about.
const SettingKey& KeyOfControl(LayoutFinding::Control control)
{
    switch (control)
    {
    case LayoutFinding::Control::ExitButton:
        return KeyOf(&Settings::exitButtonLabel);
    case LayoutFinding::Control::WebPageButton:
        return KeyOf(&Settings::webPageButtonLabel);
    case LayoutFinding::Control::CheckBox:
        break;
    }
    return KeyOf(&Settings::checkBoxLabel);
}

// How many characters `label` shows: "&&" shows one, a lone '&' none.
std::size_t ShownLength(const wxString& label)
{
    std::size_t shown = 0;
    for (std::size_t i = 0; i < label.length(); ++i)
    {
        if (label[i] == '&' && i + 1 < label.length())
            ++i;
        ++shown;
    }
    return shown;
}

// What a layout finding means to the mod maker, after the label's key, and
// what to do about it: about how many characters to cut, reckoned from the
// label's own width per character in this machine's fonts.
wxString LayoutProblem(const LayoutFinding& finding, const wxString& label)
{
    wxString what;
    switch (finding.what)
    {
    case LayoutFinding::What::PushesNext:
        what = wxString::Format("label is wider than its place: the web page button moves %d pixels right",
                                finding.pixels);
        break;
    case LayoutFinding::What::WidensWindow:
        what = wxString::Format("label widens the window to %d pixels", finding.pixels);
        break;
    case LayoutFinding::What::PastRightEdge:
        return wxString::Format("label reaches past the window's right edge (%d pixels), measured with this "
                                "machine's fonts",
                                finding.pixels);
    }
    // The control's width per character shown, rounded so as to cut enough;
    // an '&' that marks the access key shows nothing. Both widths are a
    // window's, far from an int's range.
    const long long characters = std::max<long long>(1, static_cast<long long>(ShownLength(label)));
    const long long width = std::max(1, finding.controlWidth);
    const long long cut = (finding.over * characters + width - 1) / width;
    return what + wxString::Format("; shorten it by about %lld characters to keep the layout as it is without it "
                                   "(measured with this machine's fonts; players' may differ)",
                                   std::max(1LL, cut));
}

// How the splash would lay its controls out for the plain settings and for
// each language's: measured in the mod maker's own fonts, against the
// picture each names (each picture read once, each set of labels measured
// once). Each finding names the key whose label pushed the layout, with its
// language's tag where the label is a language's own ("CheckBox[uk]'s label
// ...").
void CheckLayouts(const SettingsReview& review, SettingsFindings& findings)
{
    // A picture that cannot be used is the check's own finding, not the log's.
    wxLogNull quiet;
    LayoutMeasurer measurer;
    std::map<wxString, int> pictureWidths;
    std::set<std::vector<wxString>> measured;
    std::vector<std::vector<LanguageTag>> choices = {{}};
    for (const LanguageTag& language : review.Languages())
        choices.push_back({language});
    const SettingKey* labels[] = {&KeyOf(&Settings::exitButtonLabel), &KeyOf(&Settings::webPageButtonLabel),
                                  &KeyOf(&Settings::checkBoxLabel)};
    for (const std::vector<LanguageTag>& languages : choices)
    {
        const Settings settings = review.SettingsFor(languages);
        std::vector<wxString> layoutKey = {settings.pictureName};
        for (const SettingKey* key : labels)
            layoutKey.insert(layoutKey.end(),
                             {settings.*key->member, wxString::Format("%d", review.LineFor(*key, languages))});
        if (!measured.insert(layoutKey).second)
            continue;
        auto width = pictureWidths.find(settings.pictureName);
        if (width == pictureWidths.end())
        {
            const wxImage picture = LoadSplashPicture(settings.LocalPicturePath());
            width = pictureWidths.emplace(settings.pictureName, picture.IsOk() ? picture.GetWidth() : 0).first;
        }
        for (const LayoutFinding& layout : measurer.Describe(settings, width->second))
        {
            const SettingKey& key = KeyOfControl(layout.control);
            const int line = review.LineFor(key, languages);
            AddOnce(findings, {Severity::Warning, line, &key, key.section, review.NameOn(key, line) + "'s",
                               LayoutProblem(layout, settings.*key.member)});
        }
    }
}

// A marker already in the mod directory (left from the mod maker's own
// tries) silences every start there, and every player's if it ships.
void CheckNoMarkerShipped(const SettingsReview& review, SettingsFindings& findings)
{
    const SettingKey& key = KeyOf(&Settings::markerName);
    const Settings& settings = review.settings;
    const platform::HeldDirectory directory(settings.LocalModDirectoryPath());
    if (!platform::CanReadRegularFile(directory, settings.markerName))
        return;
    findings.findings.push_back(AboutKey(review, key, review.LineOf(key),
                                         settings.markerName + " is already in " + settings.LocalModDirectoryPath() +
                                             ": a start there ends without the splash; delete it, and leave it out "
                                             "of the release",
                                         Severity::Warning));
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

std::vector<wxString> SentencesOf(const SettingsFindings& findings, Severity severity)
{
    std::vector<wxString> sentences;
    for (const SettingsFinding& finding : OfSeverity(findings.findings, severity))
        sentences.push_back(Sentence(findings.path, finding));
    return sentences;
}

} // namespace

std::vector<wxString> SettingsFindings::Errors() const
{
    return SentencesOf(*this, Severity::Error);
}

std::vector<wxString> SettingsFindings::Warnings() const
{
    return SentencesOf(*this, Severity::Warning);
}

SettingsFindings CheckSettingsForMakers(const SettingsReview& review)
{
    SettingsFindings findings;
    findings.path = review.path;
    findings.findings = review.errors;
    findings.findings.insert(findings.findings.end(), review.warnings.begin(), review.warnings.end());

    // A refused name keeps the compiled-in one, which the mod maker did not
    // mean, and so does one the reader took from no section of these
    // settings: checking those would only add findings about files the mod
    // maker never named.
    const bool modDirectoryKnown = review.Known(KeyOf(&Settings::modDirectory));
    for (const SettingKey& key : SettingKeys())
    {
        if (!modDirectoryKnown || !review.Known(key))
            continue;
        if (NamesAPicture(key.kind))
            CheckPictures(review, key, findings);
        else if (key.kind == SettingKind::Marker && !review.sectionsLost)
            CheckNoMarkerShipped(review, findings);
    }
    const SettingKey& program = KeyOf(&Settings::gameProgram);
    if (review.Known(program))
    {
        if (setting_rules::HasFolder(review.settings.gameProgram))
            CheckProgramInAFolder(review, findings);
        else
            CheckPlainProgram(review, findings);
    }
    InTheFilesOrder(findings);
    return findings;
}

int ReportSettingsCheck(const wxString& unmeasured)
{
    const SettingsReview review = ReviewSettings(ReadSettingsFile(SettingsFilePath()));
    // The picture and a program named with a folder are looked for where a
    // start would look for them, also when the check was started elsewhere;
    // a refused file's mod directory is no start's, so the compiled-in one
    // leads there.
    EnterInstallationDirectory(review.errors.empty() ? review.settings : Settings());
    SettingsFindings findings = CheckSettingsForMakers(review);
    const bool refused = !findings.Errors().empty();
    if (!refused && unmeasured.empty())
    {
        CheckLayouts(review, findings);
        InTheFilesOrder(findings);
    }

    // Paths, names and complaints alike may hold what a terminal would act
    // on: each line shows its control characters, as the refusal does.
    wxString report;
    for (const SettingsFinding& finding : findings.findings)
        report << (finding.IsError() ? "error: " : "warning: ")
               << setting_rules::WithControlCharactersShown(Sentence(findings.path, finding)) << "\n";
    if (!unmeasured.empty())
        report << "note: the controls' layout was not checked: the labels' widths were not measured, as "
               << setting_rules::WithControlCharactersShown(unmeasured) << ".\n";
    report << LanguagesServed(review);
    if (!refused)
        report << (findings.findings.empty() ? "No problems found.\n" : "Nothing refuses the start.\n");
    platform::ShowCheckReport(report, !refused);
    return refused ? 1 : 0;
}
