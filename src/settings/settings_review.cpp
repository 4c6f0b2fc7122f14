#include "settings/settings_review.h"

#include "settings/closest_name.h"
#include "settings/setting_rules.h"
#include "settings/settings_reader.h"

#include <algorithm>
#include <vector>

#include <wx/strconv.h>

namespace
{

using Severity = SettingsFinding::Severity;

// The finding about `key` as its row names it.
SettingsFinding AboutKey(const SettingKey& key, int line, const wxString& problem,
                         Severity severity = Severity::Error)
{
    return {severity, line, &key, key.section, key.name, problem};
}

// The sections the rows name, as a finding lists them: "[Game] or [Splash]".
wxString SectionsListed()
{
    const std::vector<wxString> sections = SettingSections();
    wxString listed;
    for (std::size_t i = 0; i < sections.size(); ++i)
        listed << (i == 0 ? "" : i + 1 == sections.size() ? " or " : ", ") << "[" << sections[i] << "]";
    return listed;
}

bool IsSection(const wxString& name)
{
    const std::vector<wxString> sections = SettingSections();
    return std::any_of(sections.begin(), sections.end(),
                       [&name](const wxString& section) { return name.CmpNoCase(section) == 0; });
}

// What follows "is no section ..." or "is no setting ...": the known name
// the mod maker most likely meant, if one is close; for a key, else the
// section's keys.
wxString SectionSuggestion(const wxString& section)
{
    const wxString closest = ClosestName(section, SettingSections());
    return closest.empty() ? wxString() : "; did you mean [" + closest + "]?";
}

wxString KeySuggestion(const wxString& section, const wxString& name)
{
    const std::vector<SettingKey>& keys = SettingKeys();
    std::vector<wxString> names;
    for (const SettingKey& key : keys)
        names.push_back(key.name);
    const wxString closest = ClosestName(name, names);
    if (closest.empty())
    {
        wxString known;
        for (const SettingKey& key : keys)
        {
            if (section.CmpNoCase(key.section) == 0)
                known << (known.empty() ? ": write one of " : ", ") << key.name;
        }
        return known;
    }
    const auto key = std::find_if(keys.begin(), keys.end(),
                                  [&closest](const SettingKey& known) { return closest == known.name; });
    if (section.CmpNoCase(key->section) == 0)
        return "; did you mean " + closest + "?";
    return wxString("; did you mean ") + closest + " in [" + key->section + "]?";
}

// Whether the bytes look like UTF-16 text without its byte order mark: a
// settings file is mostly ASCII, each character of which UTF-16 writes as
// its own byte beside a zero byte, so zero bytes are many and fall only on
// one side of each pair (odd offsets little-endian, `zeroParity` 1; even
// ones big-endian, 0). UTF-8 text holds no zero byte at all.
bool LooksLikeUtf16(const std::string& text, std::size_t zeroParity)
{
    if (text.size() < 2 || text.size() % 2 != 0)
        return false;
    std::size_t zeros = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\0')
            continue;
        if (i % 2 != zeroParity)
            return false;
        ++zeros;
    }
    return zeros * 4 >= text.size();
}

// Drops a leading byte order mark (Notepad began its UTF-8 files with one for
// many years); says why the rest is no text the reader may have.
wxString CheckEncoding(std::string& text)
{
    if (text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0 || LooksLikeUtf16(text, 1) ||
        LooksLikeUtf16(text, 0))
        return "is UTF-16 text (Notepad's \"Unicode\"): save it as UTF-8";
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    if (text.find('\0') != std::string::npos)
        return "holds a NUL byte; it is no text file";
    if (wxConvUTF8.ToWChar(nullptr, 0, text.data(), text.size()) == wxCONV_FAILED)
        return "is not UTF-8 text (save it as UTF-8)";
    return wxString();
}

// The first line of `text` that is not UTF-8, for the mod maker to find the
// character their editor saved in another encoding; 0 when every line is.
int FirstLineNotUtf8(const std::string& text)
{
    int line = 1;
    for (std::size_t start = 0; start < text.size(); ++line)
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (wxConvUTF8.ToWChar(nullptr, 0, text.data() + start, end - start) == wxCONV_FAILED)
            return line;
        start = end + 1;
    }
    return 0;
}

// Why `value` of `key` cannot be used, taking it into `settings` when it
// can: a comment after it or quotes around it are a mistake, not a part of
// a name, a label or a page.
wxString TakeValue(const SettingKey& key, const wxString& value, Settings& settings)
{
    if (const wxString reason = setting_rules::CheckNoComment(value); !reason.empty())
        return reason;
    if (const wxString reason = setting_rules::CheckNotQuoted(value); !reason.empty())
        return reason;
    return setting_rules::TakeSetting(key, value, settings);
}

// Why `value` of `key`, on `line`, cannot be used (taking it into
// `settings` when it can), or an empty string. The arguments go to the game
// as written, where ';' and quotes may mean something: a comment-like part
// there is only a warning.
wxString ReviewValue(const SettingKey& key, const wxString& value, int line, SettingsReview& review)
{
    if (key.kind != SettingKind::Arguments)
        return TakeValue(key, value, review.settings);
    if (const wxString comment = setting_rules::CommentLikePart(value); !comment.empty())
        review.warnings.push_back(AboutKey(key, line,
                                           "end with \"" + comment +
                                               "\", which the game receives as arguments; if it is a comment, "
                                               "put it on a line of its own",
                                           Severity::Warning));
    if (const wxString reason = setting_rules::CheckArgumentQuotes(value); !reason.empty())
        return reason;
    return setting_rules::TakeSetting(key, value, review.settings);
}

// A value written for one language, `entry` being "Title[pt_BR] = ...":
// refused with what to write instead when its key serves every language
// alike or its tag names no language; else taken by the key's rule, with a
// warning when its language has two letters and the tag wrote three (deu,
// ger), which no player's language matches. (The reader takes names
// regardless of case, so Title[pt_br] after Title[pt_BR] is its complaint
// of a key given twice.)
void ReviewLanguageValue(const SettingKey& key, const SettingsEntry& entry, SettingsReview& review)
{
    const auto finding = [&](const wxString& problem, Severity severity = Severity::Error) {
        return SettingsFinding{severity, entry.line, &key, key.section, entry.name, problem};
    };
    const wxString tagText = entry.name.AfterFirst('[').BeforeLast(']');
    if (!key.perLanguage)
    {
        review.errors.push_back(finding(wxString("is the same in every language (one game and one marker serve "
                                                 "them all): write ") +
                                        key.name + " without [" + tagText + "]"));
        return;
    }
    const std::optional<LanguageTag> tag = entry.name.EndsWith("]") && tagText.Find('[') == wxNOT_FOUND
                                               ? ParseLanguageTag(tagText)
                                               : std::nullopt;
    if (!tag)
    {
        review.errors.push_back(finding(wxString("names no language: write a language as locale names write it, "
                                                 "such as ") +
                                        key.name + "[de], " + key.name + "[pt_BR] or " + key.name + "[sr@latin]"));
        return;
    }
    if (!IsLanguageCode(tag->language) && TwoLetterCode(tag->language).empty())
    {
        const wxString meant = UsualCodeFor(tag->language);
        const wxString rest = tagText.Mid(tag->language.length());
        review.errors.push_back(finding(
            "names no language a player's system names: " +
            (meant.empty() ? "write the language's two-letter code (ISO 639-1), or its three letters where it has "
                             "no two, such as " + wxString(key.name) + "[de], " + key.name + "[pt_BR] or " +
                                 key.name + "[fil]"
                           : "write " + wxString(key.name) + "[" + meant + rest + "]")));
        return;
    }
    if (entry.value.empty())
    {
        review.errors.push_back(finding(
            wxString("is empty: write a value, or remove the line to give this language the plain ") + key.name));
        return;
    }
    Settings scratch = review.settings;
    if (const wxString reason = TakeValue(key, entry.value, scratch); !reason.empty())
    {
        review.errors.push_back(finding(reason));
        return;
    }
    review.languageValues[&key].push_back({*tag, entry.value, entry.line});
    if (const wxString twoLetters = TwoLetterCode(tag->language); !twoLetters.empty())
        review.warnings.push_back(finding("names its language with three letters, as no player's locale does: write " +
                                              wxString(key.name) + "[" + twoLetters +
                                              tagText.Mid(tag->language.length()) + "]",
                                          Severity::Warning));
}

// Where a key that stands before any section belongs.
wxString SectionFor(const wxString& name)
{
    for (const SettingKey& key : SettingKeys())
    {
        if (name.CmpNoCase(key.name) == 0)
            return wxString(": move it under [") + key.section + "]";
    }
    return ": move it under its section";
}

// A section of the file that is none of these settings': its keys are read
// by no rule.
void ReviewSections(const std::vector<SettingsSection>& sections, SettingsReview& review)
{
    for (const SettingsSection& section : sections)
    {
        if (IsSection(section.name))
            continue;
        const wxString problem =
            section.name.Contains("/")
                ? "is no section of these settings: write " + SectionsListed() + ", with no '/'"
                : "is no section of these settings (" + SectionsListed() + ")" + SectionSuggestion(section.name);
        review.errors.push_back({Severity::Error, section.line, nullptr, section.name, wxString(), problem});
        review.sectionsLost = true;
    }
}

// Takes one key = value line into the review's settings (naming its key in
// `taken`), or notes why it cannot be taken.
void ReviewEntry(const SettingsEntry& entry, SettingsReview& review, std::vector<const SettingKey*>& taken)
{
    if (entry.section.empty())
    {
        // Named in quotes: it stands in no section to name it with.
        review.errors.push_back({Severity::Error, entry.line, nullptr, wxString(), "\"" + entry.name + "\"",
                                 "stands before any section (" + SectionsListed() + ")" + SectionFor(entry.name)});
        review.sectionsLost = true;
        return;
    }
    if (!IsSection(entry.section))
        return;
    // A tag in brackets gives the key for one language.
    const wxString keyName = entry.name.BeforeFirst('[');
    const SettingKey* key = FindKey(entry.section, keyName);
    if (key == nullptr)
    {
        review.errors.push_back({Severity::Error, entry.line, nullptr, entry.section, entry.name,
                                 "is no setting of that section" + KeySuggestion(entry.section, keyName)});
        return;
    }
    if (keyName != entry.name)
    {
        ReviewLanguageValue(*key, entry, review);
        return;
    }
    review.keyLines.emplace(key, entry.line);
    if (const wxString reason = ReviewValue(*key, entry.value, entry.line, review); !reason.empty())
    {
        review.errors.push_back(AboutKey(*key, entry.line, reason));
        review.refusedKeys.push_back(key);
        return;
    }
    taken.push_back(key);
}

// Every key the file did not give a value that was taken has its
// compiled-in value, in the rows' order: arguments left out (or refused)
// follow the mod directory as it finally is.
void SetLeftOutKeys(const std::vector<const SettingKey*>& taken, Settings& settings)
{
    for (const SettingKey& key : SettingKeys())
    {
        if (std::find(taken.begin(), taken.end(), &key) == taken.end())
            SetCompiledInValue(key, settings);
    }
}

const SettingKey& KeyOfKind(SettingKind kind)
{
    const std::vector<SettingKey>& keys = SettingKeys();
    return *std::find_if(keys.begin(), keys.end(), [kind](const SettingKey& key) { return key.kind == kind; });
}

// What the game's command line needs once every key is read: arguments
// that load the mod the front end works in, and a length that fits.
void ReviewCommandLine(SettingsReview& review, bool argumentsGiven)
{
    const Settings& settings = review.settings;
    const SettingKey& arguments = KeyOfKind(SettingKind::Arguments);
    const SettingKey& program = KeyOfKind(SettingKind::Program);
    // A mod directory the reader kept from every rule (before any section,
    // under a misspelt one) is no reason to blame the arguments.
    if (argumentsGiven && review.Known(KeyOfKind(SettingKind::ModDirectory)))
    {
        const wxString reason = setting_rules::CheckFsGame(settings.gameArguments, settings.modDirectory);
        if (!reason.empty())
            review.errors.push_back(AboutKey(arguments, review.LineOf(arguments), reason));
        const wxString noMod = setting_rules::CheckLoadsTheMod(settings.gameArguments, settings.modDirectory);
        if (!noMod.empty())
            review.warnings.push_back(AboutKey(arguments, review.LineOf(arguments), noMod, Severity::Warning));
    }
    const wxString tooLong = setting_rules::CheckCommandLineLength(settings.CommandLine(), COMMAND_LINE_CAPACITY);
    if (!tooLong.empty())
    {
        const int line = review.Written(arguments) ? review.LineOf(arguments) : review.LineOf(program);
        review.errors.push_back({Severity::Error, line, &program, program.section,
                                 wxString(program.name) + " and " + arguments.name, tooLong});
    }
}

// A key written for some languages but not plainly leaves every other
// language the compiled-in value, which is hardly what a mod maker who
// translated it meant.
void ReviewPlainValues(SettingsReview& review)
{
    for (const auto& [key, values] : review.languageValues)
    {
        if (values.empty() || review.Written(*key))
            continue;
        wxString languages;
        for (const LanguageValue& value : values)
            languages << (languages.empty() ? "" : ", ") << value.tag.Name();
        review.warnings.push_back(AboutKey(*key, values.front().line,
                                           "is written for " + languages + " only: every other language gets the "
                                               "compiled-in " + key->name + "; write a plain " + key->name +
                                               " = ... for them",
                                           Severity::Warning));
    }
}

// The picture keys' values in the review, plain and for languages, that
// `marker` would also name: a picture or its double-size copy, in any case
// (Windows' names have none).
struct Clash
{
    const SettingKey* key;
    wxString picture;
};

std::vector<Clash> ClashesWith(const wxString& marker, const SettingsReview& review)
{
    std::vector<Clash> clashes;
    const auto clashes_with = [&marker](const wxString& picture) {
        return !picture.empty() &&
               (marker.CmpNoCase(picture) == 0 || marker.CmpNoCase(DoubleSizePictureName(picture)) == 0);
    };
    for (const SettingKey& key : SettingKeys())
    {
        if (!NamesAPicture(key.kind))
            continue;
        if (clashes_with(review.settings.*key.member))
            clashes.push_back({&key, review.settings.*key.member});
        if (const auto found = review.languageValues.find(&key); found != review.languageValues.end())
        {
            for (const LanguageValue& value : found->second)
            {
                if (clashes_with(value.value))
                    clashes.push_back({&key, value.value});
            }
        }
    }
    return clashes;
}

// The marker's mere presence silences every start after the wait, so a
// marker named like a picture would never let the splash show, and the
// marker's write would replace the picture. The marker is refused; and when
// its compiled-in name is a picture's too, so is that picture, plainly or
// for its language.
void ReviewMarkerName(SettingsReview& review)
{
    const SettingKey& marker = KeyOfKind(SettingKind::Marker);
    const std::vector<Clash> clashes = ClashesWith(review.settings.*marker.member, review);
    if (clashes.empty())
        return;
    const Clash& clash = clashes.front();
    const int line = review.Written(marker) ? review.LineOf(marker) : review.LineOf(*clash.key);
    review.errors.push_back(AboutKey(marker, line,
                                     review.settings.*marker.member + " is also the name of the " +
                                         wxString(clash.key->name).Lower() + " " + clash.picture +
                                         " or its double-size copy, which would silence every start: "
                                         "give the marker a name of its own, such as seen.cfg"));
    review.refusedKeys.push_back(&marker);
    SetCompiledInValue(marker, review.settings);
    for (const Clash& left : ClashesWith(review.settings.*marker.member, review))
    {
        std::vector<LanguageValue>& values = review.languageValues[left.key];
        values.erase(std::remove_if(values.begin(), values.end(),
                                    [&left](const LanguageValue& value) { return value.value == left.picture; }),
                     values.end());
        if (review.settings.*left.key->member == left.picture)
        {
            review.refusedKeys.push_back(left.key);
            SetCompiledInValue(*left.key, review.settings);
        }
    }
}

// Takes every key of the file into the review's settings, in the file's
// order, and notes everything wrong with them.
void ReviewEntries(const SettingsText& read, SettingsReview& review)
{
    review.errors.insert(review.errors.end(), read.complaints.begin(), read.complaints.end());
    ReviewSections(read.sections, review);
    std::vector<const SettingKey*> taken;
    for (const SettingsEntry& entry : read.entries)
        ReviewEntry(entry, review, taken);
    SetLeftOutKeys(taken, review.settings);
    const bool argumentsGiven = std::any_of(taken.begin(), taken.end(), [](const SettingKey* key) {
        return key->kind == SettingKind::Arguments;
    });
    ReviewCommandLine(review, argumentsGiven);
    ReviewMarkerName(review);
    ReviewPlainValues(review);
}

void InTheFilesOrder(std::vector<SettingsFinding>& findings)
{
    std::stable_sort(findings.begin(), findings.end(),
                     [](const SettingsFinding& one, const SettingsFinding& other) { return one.line < other.line; });
}

// The review of the file's text.
void ReviewText(const std::string& bytes, SettingsReview& review)
{
    std::string text = bytes;
    if (const wxString reason = CheckEncoding(text); !reason.empty())
    {
        review.errors.push_back(
            {Severity::Error, reason.StartsWith("is not UTF-8") ? FirstLineNotUtf8(text) : 0, nullptr, {}, {}, reason});
        review.unreadable = true;
        return;
    }
    ReviewEntries(ReadSettingsText(text), review);
    InTheFilesOrder(review.errors);
    InTheFilesOrder(review.warnings);
}

// The value of `key` a player of `languages` gets, when one of them chooses
// one of the key's values for a language.
const LanguageValue* ChosenValue(const std::map<const SettingKey*, std::vector<LanguageValue>>& languageValues,
                                 const SettingKey& key, const std::vector<LanguageTag>& languages)
{
    const auto found = languageValues.find(&key);
    if (found == languageValues.end())
        return nullptr;
    std::vector<LanguageTag> tags;
    for (const LanguageValue& value : found->second)
        tags.push_back(value.tag);
    const std::optional<std::size_t> chosen = ChooseTag(tags, languages);
    return chosen ? &found->second[*chosen] : nullptr;
}

} // namespace

bool SettingsReview::Refused(const SettingKey& key) const
{
    return std::find(refusedKeys.begin(), refusedKeys.end(), &key) != refusedKeys.end();
}

int SettingsReview::LineOf(const SettingKey& key) const
{
    const auto found = keyLines.find(&key);
    return found == keyLines.end() ? 0 : found->second;
}

bool SettingsReview::Known(const SettingKey& key) const
{
    return !unreadable && !Refused(key) && (!sectionsLost || Written(key));
}

std::vector<LanguageTag> SettingsReview::Languages() const
{
    std::vector<LanguageValue> all;
    for (const auto& [key, values] : languageValues)
        all.insert(all.end(), values.begin(), values.end());
    std::stable_sort(all.begin(), all.end(),
                     [](const LanguageValue& one, const LanguageValue& other) { return one.line < other.line; });
    std::vector<LanguageTag> languages;
    for (const LanguageValue& value : all)
    {
        if (std::find(languages.begin(), languages.end(), value.tag) == languages.end())
            languages.push_back(value.tag);
    }
    return languages;
}

Settings SettingsReview::SettingsFor(const std::vector<LanguageTag>& languages) const
{
    Settings chosen = settings;
    for (const SettingKey& key : SettingKeys())
    {
        if (const LanguageValue* value = ChosenValue(languageValues, key, languages))
            setting_rules::TakeSetting(key, value->value, chosen);
    }
    return chosen;
}

int SettingsReview::LineFor(const SettingKey& key, const std::vector<LanguageTag>& languages) const
{
    const LanguageValue* value = ChosenValue(languageValues, key, languages);
    return value ? value->line : LineOf(key);
}

wxString SettingsReview::NameOn(const SettingKey& key, int line) const
{
    if (const auto found = languageValues.find(&key); found != languageValues.end())
    {
        for (const LanguageValue& value : found->second)
        {
            if (value.line == line)
                return wxString(key.name) + "[" + value.tag.Name() + "]";
        }
    }
    return key.name;
}

bool SettingsReview::RefusesTheStart(const SettingsFinding& finding)
{
    if (!finding.IsError())
        return false;
    if (finding.key != nullptr)
        return ShapesTheLaunch(finding.key->kind);
    // A finding about the whole file, a section or a key outside the known
    // sections leaves what the file meant to launch unknown.
    return finding.name.empty() || !IsSection(finding.section) || SectionShapesTheLaunch(finding.section);
}

wxString SettingsReview::Refusal(Refuse when) const
{
    const auto refusing = std::find_if(errors.begin(), errors.end(), [when](const SettingsFinding& finding) {
        return when == Refuse::OnAnyError || RefusesTheStart(finding);
    });
    if (refusing == errors.end())
        return wxString();
    return setting_rules::WithControlCharactersShown(Sentence(path, *refusing) + " The game was not started.");
}

SettingsReview ReviewSettings(const SettingsFile& file)
{
    SettingsReview review;
    review.path = file.path;
    if (!file.problem.empty())
    {
        review.errors.push_back({Severity::Error, 0, nullptr, {}, {}, file.problem});
        review.unreadable = true;
    }
    else if (!file.path.empty())
        ReviewText(file.bytes, review);
    return review;
}
