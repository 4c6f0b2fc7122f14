#pragma once

#include <optional>
#include <vector>

#include <wx/string.h>

// Languages as locale names write them, language[_REGION][@modifier]: the
// player's (platform::PlayerLocaleNames) and a settings file's tags on its
// keys (Title[pt_BR]). Tags are compared regardless of case; each part is
// kept in one spelling, so that equal tags compare equal.
struct LanguageTag
{
    wxString language; // two or three letters, lowercase
    wxString region;   // none, two letters (uppercase) or three digits
    wxString modifier; // none, or letters, digits and '_' (lowercase)

    wxString Name() const; // "pt_BR", "sr@latin"
    bool operator==(const LanguageTag& other) const;
};

// A key's tag as the mod maker wrote it; none when it is not one.
std::optional<LanguageTag> ParseLanguageTag(const wxString& text);

// Whether `language` (lowercase, as a tag holds it) is a language's code as
// players' systems write it: two letters (ISO 639-1), or three for a
// language that has no two (ISO 639-3, as ast and fil; TwoLetterCode says
// which three have two).
bool IsLanguageCode(const wxString& language);

// The code a mod maker most likely meant by a code that names no language,
// written as countries or old standards write it (jp: ja, iw: he, cz: cs),
// or an empty string.
wxString UsualCodeFor(const wxString& language);

// The two-letter code of a language written with its three-letter ISO 639-2
// code (deu or ger: de), or an empty string: locale names, and so the
// player's languages, write those languages with two letters only.
wxString TwoLetterCode(const wxString& language);

// One of the player's languages as the system names it: a locale name such
// as de_DE.UTF-8 or sr_RS@latin, whose codeset does not count, or a Windows
// name such as pt-BR, sr-Latn-RS or es-419, whose script gives the modifier
// that says the same (Latn latin, Cyrl cyrillic, Deva devanagari) and is
// otherwise left out, as are variants. None for a name that names no
// language (C, POSIX, an empty or malformed one).
std::optional<LanguageTag> ParseLocaleName(const wxString& name);

// The player's languages, most wanted first, each once.
std::vector<LanguageTag> PlayerLanguages(const std::vector<wxString>& localeNames);

// Which of `tags` (the tags a key has values for) the player gets: for each
// of the player's languages in turn, the most specific tag that matches it
// (language_REGION@modifier, then language_REGION, language@modifier,
// language), the way desktop entries are matched; a tag more specific than
// the player's language does not match it. The index in `tags`, or none when
// the key's plain value stands.
std::optional<std::size_t> ChooseTag(const std::vector<LanguageTag>& tags, const std::vector<LanguageTag>& player);
