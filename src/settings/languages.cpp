#include "settings/languages.h"

#include "settings/language_codes.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <utility>

#include <wx/arrstr.h>

namespace
{

bool IsAsciiLetters(const wxString& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wxUniChar character) {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    });
}

bool IsAsciiDigits(const wxString& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](wxUniChar character) { return character >= '0' && character <= '9'; });
}

bool IsModifier(const wxString& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wxUniChar character) {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
               (character >= '0' && character <= '9') || character == '_';
    });
}

bool Matches(const LanguageTag& tag, const LanguageTag& player)
{
    return tag.language == player.language && (tag.region.empty() || tag.region == player.region) &&
           (tag.modifier.empty() || tag.modifier == player.modifier);
}

// How closely a matching tag fits: a region counts for more than a modifier.
int Specificity(const LanguageTag& tag)
{
    return (tag.region.empty() ? 0 : 2) + (tag.modifier.empty() ? 0 : 1);
}

// A region subtag of a Windows name: two letters or three digits (three
// letters are an extended language subtag).
bool IsRegionSubtag(const wxString& subtag)
{
    return (subtag.length() == 2 && IsAsciiLetters(subtag)) || (subtag.length() == 3 && IsAsciiDigits(subtag));
}

std::optional<LanguageTag> ParseWindowsName(const wxString& name)
{
    // The scripts whose locale modifier says the same thing.
    static const std::array<std::pair<const char*, const char*>, 3> scriptModifiers = {{
        {"Latn", "latin"},
        {"Cyrl", "cyrillic"},
        {"Deva", "devanagari"},
    }};
    const wxArrayString subtags = wxSplit(name, '-', '\0');
    wxString localeName = subtags[0];
    wxString modifier;
    std::size_t index = 1;
    if (index < subtags.size() && subtags[index].length() == 4)
    {
        for (const auto& [script, scriptModifier] : scriptModifiers)
        {
            if (subtags[index].CmpNoCase(script) == 0)
                modifier = scriptModifier;
        }
        ++index;
    }
    if (index < subtags.size() && IsRegionSubtag(subtags[index]))
        localeName += "_" + subtags[index];
    if (!modifier.empty())
        localeName += "@" + modifier;
    return ParseLanguageTag(localeName);
}

} // namespace

wxString LanguageTag::Name() const
{
    wxString name = language;
    if (!region.empty())
        name += "_" + region;
    if (!modifier.empty())
        name += "@" + modifier;
    return name;
}

bool LanguageTag::operator==(const LanguageTag& other) const
{
    return language == other.language && region == other.region && modifier == other.modifier;
}

std::optional<LanguageTag> ParseLanguageTag(const wxString& text)
{
    LanguageTag tag;
    tag.language = text.BeforeFirst('@', &tag.modifier).BeforeFirst('_', &tag.region);
    if (text.Contains("@") && !IsModifier(tag.modifier))
        return std::nullopt;
    if (tag.language.length() < 2 || tag.language.length() > 3 || !IsAsciiLetters(tag.language))
        return std::nullopt;
    if (text.BeforeFirst('@').Contains("_") &&
        !((tag.region.length() == 2 && IsAsciiLetters(tag.region)) ||
          (tag.region.length() == 3 && IsAsciiDigits(tag.region))))
        return std::nullopt;
    tag.language.MakeLower();
    tag.region.MakeUpper();
    tag.modifier.MakeLower();
    return tag;
}

namespace
{

// Whether `code` is among `codes`, a sorted string of codes of `width`
// letters each.
bool AmongPacked(const std::string& code, const char* codes, std::size_t length, std::size_t width)
{
    if (code.length() != width)
        return false;
    std::size_t low = 0;
    std::size_t high = length / width;
    while (low < high)
    {
        const std::size_t middle = low + (high - low) / 2;
        const int order = code.compare(0, width, codes + middle * width, width);
        if (order == 0)
            return true;
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return false;
}

} // namespace

bool IsLanguageCode(const wxString& language)
{
    const std::string code = language.utf8_string();
    return AmongPacked(code, TWO_LETTER_LANGUAGES, sizeof(TWO_LETTER_LANGUAGES) - 1, 2) ||
           AmongPacked(code, THREE_LETTER_LANGUAGES, sizeof(THREE_LETTER_LANGUAGES) - 1, 3);
}

wxString UsualCodeFor(const wxString& language)
{
    // Country codes taken for languages, and codes ISO 639 withdrew.
    static const char* const usual[][2] = {
        {"at", "de"}, {"cn", "zh"}, {"cz", "cs"}, {"dk", "da"}, {"gb", "en"}, {"gr", "el"}, {"il", "he"},
        {"in", "id"}, {"ir", "fa"}, {"iw", "he"}, {"ji", "yi"}, {"jp", "ja"}, {"jw", "jv"}, {"kr", "ko"},
        {"mo", "ro"}, {"rs", "sr"}, {"sh", "sr"}, {"sp", "es"}, {"ua", "uk"}, {"us", "en"}, {"vn", "vi"},
    };
    for (const auto& [mistaken, meant] : usual)
    {
        if (language == mistaken)
            return meant;
    }
    return wxString();
}

wxString TwoLetterCode(const wxString& language)
{
    const std::string letters = language.Lower().utf8_string();
    const auto found = std::lower_bound(
        THREE_LETTER_CODES.begin(), THREE_LETTER_CODES.end(), letters,
        [](const ThreeLetterCode& code, const std::string& wanted) { return code.threeLetters < wanted; });
    return found != THREE_LETTER_CODES.end() && found->threeLetters == letters ? wxString(found->twoLetters)
                                                                               : wxString();
}

std::optional<LanguageTag> ParseLocaleName(const wxString& name)
{
    if (name.BeforeFirst('.').BeforeFirst('@').Contains("-"))
        return ParseWindowsName(name);
    wxString modifier;
    const wxString withoutModifier = name.BeforeFirst('@', &modifier);
    const wxString withoutCodeset = withoutModifier.BeforeFirst('.');
    return ParseLanguageTag(name.Contains("@") ? withoutCodeset + "@" + modifier : withoutCodeset);
}

std::vector<LanguageTag> PlayerLanguages(const std::vector<wxString>& localeNames)
{
    // LANGUAGE may hold any number of names: those seen are kept in a hash
    // set, as a search of the list for each one took over a second for a
    // list of 120 KiB.
    std::vector<LanguageTag> languages;
    std::unordered_set<wxString> seen;
    for (const wxString& name : localeNames)
    {
        const std::optional<LanguageTag> tag = ParseLocaleName(name);
        if (tag && seen.insert(tag->Name()).second)
            languages.push_back(*tag);
    }
    return languages;
}

std::optional<std::size_t> ChooseTag(const std::vector<LanguageTag>& tags, const std::vector<LanguageTag>& player)
{
    for (const LanguageTag& language : player)
    {
        std::optional<std::size_t> best;
        for (std::size_t index = 0; index < tags.size(); ++index)
        {
            if (Matches(tags[index], language) && (!best || Specificity(tags[index]) > Specificity(tags[*best])))
                best = index;
        }
        if (best)
            return best;
    }
    return std::nullopt;
}
