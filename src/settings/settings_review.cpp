#include "settings/settings_review.h"

#include "common/captured_log.h"
#include "settings/closest_name.h"
#include "settings/setting_keys.h"
#include "settings/setting_rules.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/mstream.h>
#include <wx/strconv.h>

namespace
{

// wxFileConfig's stream constructor (wxWidgets 3.2.2, src/common/fileconf.cpp)
// hands its converter one byte more than the stream held, one that did not
// come from the stream. Converting exactly the bytes that were read keeps the
// text to what the file says.
class ExactUtf8 : public wxMBConv
{
public:
    explicit ExactUtf8(std::size_t length) : m_length(length) {}

    size_t ToWChar(wchar_t* destination, size_t destinationLength, const char* source,
                   size_t sourceLength = wxNO_LEN) const override
    {
        const size_t length = sourceLength == wxNO_LEN ? m_length : std::min(sourceLength, m_length);
        return wxConvUTF8.ToWChar(destination, destinationLength, source, length);
    }

    size_t FromWChar(char* destination, size_t destinationLength, const wchar_t* source,
                     size_t sourceLength = wxNO_LEN) const override
    {
        return wxConvUTF8.FromWChar(destination, destinationLength, source, sourceLength);
    }

    wxMBConv* Clone() const override { return new ExactUtf8(m_length); }

private:
    std::size_t m_length;
};

const SettingKey* FindKey(const wxString& section, const wxString& name)
{
    for (const SettingKey& key : SettingKeys())
    {
        if (section.CmpNoCase(key.section) == 0 && name.CmpNoCase(key.name) == 0)
            return &key;
    }
    return nullptr;
}

// Where each section first stands in the text and each key last (a key
// given twice has the later value), by name ignoring case: the reader keeps
// no lines, so the text is scanned line by line as the reader takes it (a
// comment from ';' or '#', a section in brackets, a key before '='). Keys
// before any section stand in the section "".
class LineIndex
{
public:
    explicit LineIndex(const std::string& text)
    {
        wxString section;
        int line = 0;
        for (std::size_t start = 0; start <= text.size(); ++line)
        {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            wxString content = wxString::FromUTF8(text.data() + start, end - start);
            start = end + 1;
            content.Trim(true).Trim(false);
            if (content.empty() || content[0] == ';' || content[0] == '#')
                continue;
            if (content[0] == '[')
            {
                section = content.Mid(1).BeforeFirst(']').Trim(true).Trim(false).Lower();
                m_lines.emplace(section, line + 1);
            }
            else if (content.Find('=') != wxNOT_FOUND)
                m_lines[section + "/" + content.BeforeFirst('=').Trim(true).Lower()] = line + 1;
        }
    }

    // The line, counted from 1, or 0 when the scan did not find it.
    int Section(const wxString& section) const { return Find(section.Lower()); }
    int Key(const wxString& section, const wxString& name) const
    {
        return Find(section.Lower() + "/" + name.Lower());
    }

private:
    int Find(const wxString& name) const
    {
        const auto found = m_lines.find(name);
        return found == m_lines.end() ? 0 : found->second;
    }

    std::map<wxString, int> m_lines;
};

bool IsSection(const wxString& name)
{
    const std::vector<SettingKey>& keys = SettingKeys();
    return std::any_of(keys.begin(), keys.end(),
                       [&name](const SettingKey& key) { return name.CmpNoCase(key.section) == 0; });
}

// What follows "is no section ..." or "is no setting ...": the known name
// the mod maker most likely meant, if one is close; for a key, else the
// section's keys.
wxString SectionSuggestion(const wxString& section)
{
    const wxString closest = ClosestName(section, {"Game", "Splash"});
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

// The reader's groups or entries at its current path: it lists both the
// same way.
using NextName = bool (wxFileConfig::*)(wxString& name, long& index) const;

std::vector<wxString> NamesHere(wxFileConfig& config, NextName first, NextName next)
{
    std::vector<wxString> names;
    wxString name;
    long index = 0;
    for (bool more = (config.*first)(name, index); more; more = (config.*next)(name, index))
        names.push_back(name);
    return names;
}

std::vector<wxString> GroupsHere(wxFileConfig& config)
{
    return NamesHere(config, &wxFileConfig::GetFirstGroup, &wxFileConfig::GetNextGroup);
}

std::vector<wxString> EntriesHere(wxFileConfig& config)
{
    return NamesHere(config, &wxFileConfig::GetFirstEntry, &wxFileConfig::GetNextEntry);
}

// Without escapes, the reader would take "bin\mygame.exe" for "binygame.exe"
// and drop the quotes around a title; escaped, it gives back every value as
// written. (Its style flag wxCONFIG_USE_NO_ESCAPE_CHARACTERS is not there to
// set when it reads from a stream.)
std::string EscapedForTheReader(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const char byte : text)
    {
        if (byte == '\\' || byte == '"')
            escaped += '\\';
        escaped += byte;
    }
    return escaped;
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

// The file's line of each line the toolkit's reader numbers, in order: it
// drops empty lines (and ends a line at "\r", "\n" or "\r\n"), so its
// numbers fall behind the file's at the first blank line.
std::vector<int> LinesTheReaderNumbers(const std::string& text)
{
    std::vector<int> lines;
    int line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
    {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r')
            continue;
        if (i > start)
            lines.push_back(line);
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
        if (i < text.size() && text[i] == '\n')
            ++line;
        start = i + 1;
    }
    return lines;
}

// A complaint of the toolkit's reader as a finding on the file's own line,
// `lines` being LinesTheReaderNumbers: "line 5: '=' expected", "unexpected
// character x at line 5". A key given twice is said as the file's mistake.
SettingsFinding AsRefusal(wxString complaint, const std::vector<int>& lines)
{
    const auto fileLine = [&lines](unsigned long counted) {
        return counted >= 1 && counted <= lines.size() ? lines[counted - 1] : 0;
    };
    // The reader names the file it read from, here none.
    complaint.Replace("file '', ", "");
    complaint.Replace("file '': ", "");
    if (complaint.EndsWith("."))
        complaint.RemoveLast();
    unsigned long counted = 0;
    int line = 0;
    if (complaint.StartsWith("line ") && complaint.Mid(5).BeforeFirst(':').ToULong(&counted))
    {
        line = fileLine(counted);
        complaint = complaint.AfterFirst(':').Trim(false);
    }
    else if (complaint.Contains(" at line ") && complaint.AfterLast(' ').ToULong(&counted))
    {
        line = fileLine(counted);
        complaint = complaint.BeforeLast(' ').BeforeLast(' ').BeforeLast(' ');
    }
    // wxFileConfig::Parse (wxWidgets 3.2.2) numbers the first of two equal
    // keys from 0: "key 'a' was first found at line 1" means its line 2.
    const wxString firstFound = "' was first found at line ";
    unsigned long first = 0;
    if (complaint.StartsWith("key '") && complaint.Contains(firstFound) &&
        complaint.AfterLast(' ').ToULong(&first))
    {
        const wxString key = complaint.Mid(5).BeforeLast('\'');
        complaint = key + " is given a second time (the first is on line " +
                    wxString::Format("%d", fileLine(first + 1)) +
                    "; names match in any case, Title[pt_br] being Title[pt_BR]): remove one of the two";
    }
    return SettingsFinding{line > 0 ? wxString::Format("line %d: ", line) + complaint : complaint, line};
}

// The toolkit's reader over `text`; what it complained of while reading (a
// line without '=', a key given twice, text after a section's name) goes to
// `errors`.
std::unique_ptr<wxFileConfig> ReadConfig(const std::string& text, std::vector<SettingsFinding>& errors)
{
    const std::string escaped = EscapedForTheReader(text);
    wxMemoryInputStream stream(escaped.data(), escaped.size());
    const CapturedLog complaints;
    // A section that comes back later in the file trips an assertion about
    // the reader's bookkeeping for writing the file back, which never
    // happens here; its keys are read together with the earlier ones, as in
    // a release of the toolkit without assertions.
    const wxAssertHandler_t assertions = wxSetAssertHandler(nullptr);
    auto config = std::make_unique<wxFileConfig>(stream, ExactUtf8(escaped.size()));
    wxSetAssertHandler(assertions);
    config->SetExpandEnvVars(false);
    // The reader complains of the file from its top, and a complaint that
    // names no line ("entry 'a' appears more than once") follows the one
    // about the same line.
    const std::vector<int> lines = LinesTheReaderNumbers(text);
    int line = 0;
    for (const wxString& complaint : complaints.Messages())
    {
        // The key given twice says it all.
        if (complaint.Contains("' appears more than once in group '"))
            continue;
        SettingsFinding finding = AsRefusal(complaint, lines);
        if (finding.line == 0)
            finding.line = line;
        line = finding.line;
        errors.push_back(finding);
    }
    return config;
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
    return key.take(value, settings);
}

// Why `value` of `key`, on `line`, cannot be used (taking it into
// `settings` when it can), or an empty string. The arguments go to the game
// as written, where ';' and quotes may mean something: a comment-like part
// there is only a warning.
wxString ReviewValue(const SettingKey& key, const wxString& value, int line, SettingsReview& review)
{
    if (std::strcmp(key.name, "Arguments") != 0)
        return TakeValue(key, value, review.settings);
    if (const wxString comment = setting_rules::CommentLikePart(value); !comment.empty())
        review.warnings.push_back({"[Game] Arguments end with \"" + comment +
                                       "\", which the game receives as arguments; if it is a comment, "
                                       "put it on a line of its own",
                                   line});
    if (const wxString reason = setting_rules::CheckArgumentQuotes(value); !reason.empty())
        return reason;
    return key.take(value, review.settings);
}

// A value written for one language, `name` being "Title[pt_BR]": refused
// with what to write instead when its key serves every language alike or
// its tag names no language; else taken by the key's rule, with a warning
// when its language has two letters and the tag wrote three (deu, ger),
// which no player's language matches. (The reader takes names regardless
// of case, so Title[pt_br] after Title[pt_BR] is its complaint of a key
// given twice.)
void ReviewLanguageValue(const SettingKey& key, const wxString& name, const wxString& value, int line,
                         SettingsReview& review)
{
    const wxString where = wxString("[") + key.section + "] " + name + " ";
    const wxString tagText = name.AfterFirst('[').BeforeLast(']');
    if (!key.perLanguage)
    {
        review.errors.push_back({where + "is the same in every language (one game and one marker serve them " +
                                     "all): write " + key.name + " without [" + tagText + "]",
                                 line});
        return;
    }
    const std::optional<LanguageTag> tag =
        name.EndsWith("]") && tagText.Find('[') == wxNOT_FOUND ? ParseLanguageTag(tagText) : std::nullopt;
    if (!tag)
    {
        review.errors.push_back({where + "names no language: write a language as locale names write it, such as " +
                                     key.name + "[de], " + key.name + "[pt_BR] or " + key.name + "[sr@latin]",
                                 line});
        return;
    }
    if (value.empty())
    {
        review.errors.push_back({where + "is empty: write a value, or remove the line to give this language the "
                                         "plain " + key.name,
                                 line});
        return;
    }
    Settings scratch = review.settings;
    if (const wxString reason = TakeValue(key, value, scratch); !reason.empty())
    {
        review.errors.push_back({where + reason, line});
        return;
    }
    review.languageValues[key.name].push_back({*tag, value, line});
    if (const wxString twoLetters = TwoLetterCode(tag->language); !twoLetters.empty())
        review.warnings.push_back({where + "names its language with three letters, as no player's locale does: " +
                                       "write " + key.name + "[" + twoLetters +
                                       tagText.Mid(tag->language.length()) + "]",
                                   line});
}

// Takes the keys of `section`, the reader's current path, into the review's
// settings (naming each in `taken`), and every one that cannot be taken
// into its errors.
void ReviewSection(wxFileConfig& config, const wxString& section, const LineIndex& lines, SettingsReview& review,
                   std::vector<const SettingKey*>& taken)
{
    for (const wxString& inner : GroupsHere(config))
    {
        review.errors.push_back({"[" + section + "/" + inner + "] is no section of these settings: "
                                 "write [Game] or [Splash], with no '/'",
                                 lines.Section(section + "/" + inner)});
        review.sectionsLost = true;
    }
    for (const wxString& name : EntriesHere(config))
    {
        const int line = lines.Key(section, name);
        // A tag in brackets gives the key for one language.
        const wxString keyName = name.BeforeFirst('[');
        const SettingKey* key = FindKey(section, keyName);
        if (key == nullptr)
        {
            review.errors.push_back({"[" + section + "] " + name + " is no setting of that section" +
                                         KeySuggestion(section, keyName),
                                     line});
            continue;
        }
        wxString value;
        config.Read(name, &value);
        value.Trim(true);
        if (keyName != name)
        {
            ReviewLanguageValue(*key, name, value, line, review);
            continue;
        }
        review.keyLines.emplace(key->name, line);
        if (const wxString reason = ReviewValue(*key, value, line, review); !reason.empty())
        {
            review.errors.push_back({wxString("[") + key->section + "] " + key->name + " " + reason, line});
            review.refusedKeys.push_back(key->name);
            continue;
        }
        taken.push_back(key);
    }
}

// Every key the file did not give a value that was taken has its
// compiled-in value, in the rows' order: Arguments left out (or refused)
// follow the mod directory as it finally is.
void SetLeftOutKeys(const std::vector<const SettingKey*>& taken, Settings& settings)
{
    for (const SettingKey& key : SettingKeys())
    {
        if (std::find(taken.begin(), taken.end(), &key) == taken.end())
            key.setCompiledIn(settings);
    }
}

// What the game's command line needs once every key is read: arguments
// that load the mod the front end works in, and a length that fits.
void ReviewCommandLine(SettingsReview& review, bool argumentsGiven)
{
    const Settings& settings = review.settings;
    // A mod directory the reader kept from every rule (before any section,
    // under a misspelt one) is no reason to blame the arguments.
    const bool modDirectoryKnown = !review.sectionsLost || review.Written("ModDirectory");
    if (argumentsGiven && modDirectoryKnown && !review.Refused("ModDirectory"))
    {
        const wxString reason = setting_rules::CheckFsGame(settings.gameArguments, settings.modDirectory);
        if (!reason.empty())
            review.errors.push_back({"[Game] Arguments " + reason, review.LineOf("Arguments")});
    }
    const wxString tooLong = setting_rules::CheckCommandLineLength(settings.CommandLine(), COMMAND_LINE_CAPACITY);
    if (!tooLong.empty())
    {
        const int line = review.Written("Arguments") ? review.LineOf("Arguments") : review.LineOf("Program");
        review.errors.push_back({"[Game] Program and Arguments " + tooLong, line});
    }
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

void ReviewMarkerName(SettingsReview& review);
void ReviewPlainValues(SettingsReview& review);

// Takes every key of the file into the review's settings, in the reader's
// order, and notes everything wrong with them.
void ReviewKeys(wxFileConfig& config, const LineIndex& lines, SettingsReview& review)
{
    for (const wxString& outside : EntriesHere(config))
    {
        review.errors.push_back({"\"" + outside + "\" stands before any section ([Game] or [Splash])" +
                                     SectionFor(outside),
                                 lines.Key("", outside)});
        review.sectionsLost = true;
    }

    std::vector<const SettingKey*> taken;
    for (const wxString& section : GroupsHere(config))
    {
        if (!IsSection(section))
        {
            review.errors.push_back({"[" + section + "] is no section of these settings ([Game] or [Splash])" +
                                         SectionSuggestion(section),
                                     lines.Section(section)});
            review.sectionsLost = true;
            continue;
        }
        config.SetPath("/" + section);
        ReviewSection(config, section, lines, review, taken);
        config.SetPath("/");
    }
    SetLeftOutKeys(taken, review.settings);
    const bool argumentsGiven = std::any_of(taken.begin(), taken.end(), [](const SettingKey* key) {
        return std::strcmp(key->name, "Arguments") == 0;
    });
    ReviewCommandLine(review, argumentsGiven);
    ReviewMarkerName(review);
    ReviewPlainValues(review);
}

// A key written for some languages but not plainly leaves every other
// language the compiled-in value, which is hardly what a mod maker who
// translated it meant.
void ReviewPlainValues(SettingsReview& review)
{
    for (const auto& [key, values] : review.languageValues)
    {
        if (review.Written(key))
            continue;
        // Only [Splash]'s keys take a language.
        wxString languages;
        for (const LanguageValue& value : values)
            languages << (languages.empty() ? "" : ", ") << value.tag.Name();
        review.warnings.push_back({"[Splash] " + key + " is written for " + languages +
                                       " only: every other language gets the compiled-in " + key + "; write a plain " +
                                       key + " = ... for them",
                                   values.front().line});
    }
}

// The marker's mere presence silences every start after the wait, so a
// marker named like a picture or its double-size copy (in any case:
// Windows' names have none) would never let the splash show.
void ReviewMarkerName(SettingsReview& review)
{
    std::vector<wxString> pictures = {review.settings.pictureName};
    if (const auto found = review.languageValues.find("Picture"); found != review.languageValues.end())
    {
        for (const LanguageValue& value : found->second)
            pictures.push_back(value.value);
    }
    const wxString& marker = review.settings.markerName;
    for (const wxString& picture : pictures)
    {
        if (marker.CmpNoCase(picture) == 0 || marker.CmpNoCase(DoubleSizePictureName(picture)) == 0)
        {
            const int line = review.Written("Marker") ? review.LineOf("Marker") : review.LineOf("Picture");
            review.errors.push_back({"[Splash] Marker " + marker + " is also the name of the picture " + picture +
                                         " or its double-size copy, which would silence every start: give the marker a name of its own, " +
                                         "such as seen.cfg",
                                     line});
            return;
        }
    }
}

// The review of the file's text.
void ReviewText(const std::string& bytes, SettingsReview& review)
{
    std::string text = bytes;
    if (const wxString reason = CheckEncoding(text); !reason.empty())
    {
        review.errors.push_back({reason, reason.StartsWith("is not UTF-8") ? FirstLineNotUtf8(text) : 0});
        review.unreadable = true;
        return;
    }
    const std::unique_ptr<wxFileConfig> config = ReadConfig(text, review.errors);
    ReviewKeys(*config, LineIndex(text), review);
}

} // namespace

bool SettingsReview::Refused(const wxString& key) const
{
    return std::find(refusedKeys.begin(), refusedKeys.end(), key) != refusedKeys.end();
}

int SettingsReview::LineOf(const wxString& key) const
{
    const auto found = keyLines.find(key);
    return found == keyLines.end() ? 0 : found->second;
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

namespace
{

// The value of `key` a player of `languages` gets, when one of them chooses
// one of the key's values for a language.
const LanguageValue* ChosenValue(const std::map<wxString, std::vector<LanguageValue>>& languageValues,
                                 const wxString& key, const std::vector<LanguageTag>& languages)
{
    const auto found = languageValues.find(key);
    if (found == languageValues.end())
        return nullptr;
    std::vector<LanguageTag> tags;
    for (const LanguageValue& value : found->second)
        tags.push_back(value.tag);
    const std::optional<std::size_t> chosen = ChooseTag(tags, languages);
    return chosen ? &found->second[*chosen] : nullptr;
}

} // namespace

Settings SettingsReview::SettingsFor(const std::vector<LanguageTag>& languages) const
{
    Settings chosen = settings;
    for (const SettingKey& key : SettingKeys())
    {
        if (const LanguageValue* value = ChosenValue(languageValues, key.name, languages))
            key.take(value->value, chosen);
    }
    return chosen;
}

int SettingsReview::LineFor(const wxString& key, const std::vector<LanguageTag>& languages) const
{
    const LanguageValue* value = ChosenValue(languageValues, key, languages);
    return value ? value->line : LineOf(key);
}

wxString SettingsReview::NameOn(const wxString& key, int line) const
{
    if (const auto found = languageValues.find(key); found != languageValues.end())
    {
        for (const LanguageValue& value : found->second)
        {
            if (value.line == line)
                return key + "[" + value.tag.Name() + "]";
        }
    }
    return key;
}

wxString SettingsReview::Refusal() const
{
    if (errors.empty())
        return wxString();
    return setting_rules::WithControlCharactersShown(
        path + ": " + errors.front().text + ". The front end starts nothing until the file is mended or removed.");
}

SettingsReview ReviewSettings(const SettingsFile& file)
{
    SettingsReview review;
    review.path = file.path;
    if (!file.problem.empty())
    {
        review.errors.push_back({file.problem, 0});
        review.unreadable = true;
    }
    else if (!file.path.empty())
        ReviewText(file.bytes, review);
    return review;
}
