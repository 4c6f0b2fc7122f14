// The player's languages, from the environment or Windows' names, and which
// of a key's tagged values they choose.
#include "common/locale_environment.h"
#include "platform/platform.h"
#include "settings/languages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{

TEST(LanguageTags, AreLocaleNamesWithoutCodesetInOneSpelling)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        // written, canonical ("" when refused)
        {"de", "de"},
        {"pt_BR", "pt_BR"},
        {"pt_br", "pt_BR"},
        {"PT_br", "pt_BR"},
        {"es_419", "es_419"},
        {"sr@latin", "sr@latin"},
        {"sr_RS@Latin", "sr_RS@latin"},
        {"ast", "ast"},
        {"ca_ES@valencia", "ca_ES@valencia"},
        {"", ""},
        {"d", ""},
        {"deut", ""},
        {"de_", ""},
        {"de_D", ""},
        {"de_DEU", ""},
        {"es_41", ""},
        {"de@", ""},
        {"de-DE", ""},
        {"de_DE.UTF-8", ""},
        {"d3", ""},
        {"de@lat in", ""},
        {"\xc3\xa4\xc3\xa4", ""},
        {"de_DE@euro@x", ""},
    };
    for (const auto& [written, canonical] : cases)
    {
        const std::optional<LanguageTag> tag = ParseLanguageTag(wxString::FromUTF8(written));
        EXPECT_EQ(tag ? tag->Name().utf8_string() : std::string(), canonical) << "tag \"" << written << "\"";
    }
}

TEST(LanguageTags, OfThePlayersLocalesLeaveOutCodesetAndTheCLocale)
{
    const std::vector<std::pair<std::vector<wxString>, std::vector<const char*>>> cases = {
        {{"de_DE.UTF-8"}, {"de_DE"}},
        {{"de_DE.UTF-8@euro"}, {"de_DE@euro"}},
        {{"sr_RS.utf8@latin", "sr_RS@latin", "sr"}, {"sr_RS@latin", "sr"}},
        {{"C", "POSIX", "C.UTF-8", "", "en_US.UTF-8"}, {"en_US"}},
    };
    for (const auto& [names, expected] : cases)
    {
        std::vector<std::string> got;
        for (const LanguageTag& tag : PlayerLanguages(names))
            got.push_back(tag.Name().utf8_string());
        EXPECT_EQ(got, std::vector<std::string>(expected.begin(), expected.end())) << names.front();
    }
}

// A tag's language in three letters where locale names write two: the
// table's first and last rows, the bibliographic codes beside the others,
// and languages that have three letters only.
TEST(LanguageTags, ThreeLettersThatLocaleNamesWriteWithTwo)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        // the tag's language, its two-letter code ("" when it has none)
        {"deu", "de"},
        {"ger", "de"},
        {"fra", "fr"},
        {"fre", "fr"},
        {"ces", "cs"},
        {"cze", "cs"},
        {"aar", "aa"},
        {"zul", "zu"},
        {"aaa", ""},
        {"zzz", ""},
        {"fil", ""},
        {"ast", ""},
        {"de", ""},
        {"", ""},
    };
    for (const auto& [language, twoLetters] : cases)
        EXPECT_EQ(TwoLetterCode(language).utf8_string(), twoLetters) << language;
}

TEST(PlayerLanguages, FromTheEnvironmentAsGettextReadsIt)
{
    using Environment = std::map<std::string, const char*>;
    const std::vector<std::pair<Environment, std::vector<const char*>>> cases = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "uk_UA.UTF-8"}}, {"uk_UA.UTF-8"}},
        // An empty variable counts as unset.
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, {"de_DE.UTF-8"}},
        {{{"LANGUAGE", "pt_BR:pt:en"}, {"LANG", "de_DE.UTF-8"}}, {"pt_BR", "pt", "en", "de_DE.UTF-8"}},
        {{{"LANGUAGE", ":pt::en:"}, {"LANG", "de_DE.UTF-8"}}, {"pt", "en", "de_DE.UTF-8"}},
        // The C locale turns LANGUAGE off, by either of its two names; so does
        // no locale. C.UTF-8 is another locale to gettext, which honours
        // LANGUAGE there.
        {{{"LANGUAGE", "pt_BR"}, {"LANG", "C"}}, {}},
        {{{"LANGUAGE", "pt_BR"}, {"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, {}},
        {{{"LANGUAGE", "pt_BR:pt"}, {"LANG", "C.UTF-8"}}, {"pt_BR", "pt", "C.UTF-8"}},
        {{{"LANGUAGE", "pt_BR"}, {"LANG", "C.utf8"}}, {"pt_BR", "C.utf8"}},
        {{{"LANGUAGE", "pt_BR"}}, {}},
        // Only the first set decides, also when a later one names C.
        {{{"LANGUAGE", "pt_BR"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "C"}}, {"pt_BR", "de_DE.UTF-8"}},
    };
    for (const auto& [environment, expected] : cases)
    {
        const std::vector<wxString> names = LocaleNamesFromEnvironment([&environment = environment](const char* name) {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second;
        });
        std::vector<std::string> got;
        for (const wxString& name : names)
            got.push_back(name.utf8_string());
        std::string described;
        for (const auto& [name, value] : environment)
            described += name + "=" + value + " ";
        EXPECT_EQ(got, std::vector<std::string>(expected.begin(), expected.end())) << described;
    }
}

// The environment as the system holds it, bytes that need not be text: an
// invalid byte spoils only the name it is in, as for gettext, which drops a
// LANGUAGE entry whose language it cannot find and reads past an invalid
// byte in a codeset; a locale variable holding one is still set, and still
// outranks the next.
TEST(PlayerLanguages, FromTheEnvironmentsBytes)
{
    static const char* const variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    using Environment = std::map<std::string, const char*>;
    const std::vector<std::pair<Environment, std::vector<const char*>>> cases = {
        {{{"LANGUAGE", "pt_BR:d\xff" "e:de"}, {"LANG", "de_AT.UTF-8"}}, {"pt_BR", "de", "de_AT"}},
        {{{"LANGUAGE", "pt_BR.UTF-8\xff:fr"}, {"LANG", "de_AT.UTF-8"}}, {"pt_BR", "fr", "de_AT"}},
        {{{"LANGUAGE", "\xc3\xa4\xc3\xa4:fr"}, {"LANG", "de_AT.UTF-8"}}, {"fr", "de_AT"}},
        {{{"LC_ALL", "de_DE.UTF-8\xff"}, {"LANG", "fr_FR.UTF-8"}}, {"de_DE"}},
        {{{"LANGUAGE", "pt_BR:pt"}, {"LC_ALL", "C.UTF-8\xff"}, {"LANG", "C"}}, {"pt_BR", "pt"}},
        {{{"LANGUAGE", "pt_BR"}, {"LC_MESSAGES", "C.UTF-8"}}, {"pt_BR"}},
    };
    std::map<std::string, std::string> saved;
    for (const char* variable : variables)
    {
        if (const char* value = std::getenv(variable))
            saved[variable] = value;
    }
    for (const auto& [environment, expected] : cases)
    {
        std::string described;
        for (const char* variable : variables)
        {
            const auto found = environment.find(variable);
            if (found == environment.end())
                unsetenv(variable);
            else
            {
                setenv(variable, found->second, 1);
                described += std::string(variable) + "=" + found->second + " ";
            }
        }
        std::vector<std::string> got;
        for (const LanguageTag& tag : PlayerLanguages(platform::PlayerLocaleNames()))
            got.push_back(tag.Name().utf8_string());
        EXPECT_EQ(got, std::vector<std::string>(expected.begin(), expected.end())) << described;
    }
    for (const char* variable : variables)
    {
        const auto found = saved.find(variable);
        if (found == saved.end())
            unsetenv(variable);
        else
            setenv(variable, found->second.c_str(), 1);
    }
}

TEST(PlayerLanguages, FromWindowsNames)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"de-DE", "de_DE"},
        {"de", "de"},
        {"pt-BR", "pt_BR"},
        {"es-419", "es_419"},
        {"sr-Latn-RS", "sr_RS@latin"},
        {"sr-Cyrl-RS", "sr_RS@cyrillic"},
        {"sr-Latn", "sr@latin"},
        {"zh-Hans-CN", "zh_CN"},
        {"uz-Latn-UZ", "uz_UZ@latin"},
        {"ca-ES-valencia", "ca_ES"},
        {"zh-yue-HK", "zh"},
        {"x-private", ""},
        {"-DE", ""},
    };
    for (const auto& [windowsName, localeName] : cases)
    {
        const std::optional<LanguageTag> tag = ParseLocaleName(windowsName);
        EXPECT_EQ(tag ? tag->Name().utf8_string() : std::string(), localeName) << windowsName;
    }
}

// One file's tags for a key, and the player's languages: which value wins.
TEST(LanguageChoice, TheMostSpecificTagOfTheFirstLanguageThatHasOne)
{
    std::vector<LanguageTag> tags;
    for (const char* written : {"de", "pt", "pt_BR", "sr@latin", "sr", "en_GB"})
        tags.push_back(*ParseLanguageTag(written));
    const std::vector<std::pair<std::vector<wxString>, const char*>> cases = {
        // the player's locale names, the tag chosen ("" for the plain value)
        {{"de_DE.UTF-8"}, "de"},
        {{"de"}, "de"},
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"pt_PT.UTF-8"}, "pt"},
        {{"pt"}, "pt"},
        {{"sr_RS@latin"}, "sr@latin"},
        {{"sr_RS"}, "sr"},
        {{"sr@cyrillic"}, "sr"},
        // A tag more specific than the player's language does not match it.
        {{"en_US.UTF-8"}, ""},
        {{"en"}, ""},
        {{"en_GB"}, "en_GB"},
        {{"uk_UA.UTF-8"}, ""},
        {{}, ""},
        // The first language with any value decides, not the best match overall.
        {{"uk_UA", "pt_BR", "de"}, "pt_BR"},
        {{"fr", "de_AT", "pt_BR"}, "de"},
    };
    for (const auto& [names, expected] : cases)
    {
        const std::optional<std::size_t> chosen = ChooseTag(tags, PlayerLanguages(names));
        EXPECT_EQ(chosen ? tags[*chosen].Name().utf8_string() : std::string(), expected)
            << (names.empty() ? wxString("no language") : names.front());
    }
}

} // namespace
