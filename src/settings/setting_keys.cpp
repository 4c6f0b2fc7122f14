#include "settings/setting_keys.h"

#include "settings/setting_rules.h"
#include "settings/settings.h"

const unsigned long GAME_START_WAIT_MILLISECONDS = FRONTEND_GAME_START_WAIT_MS;

namespace
{

namespace rules = setting_rules;

// A text key: its compiled-in value, and the file's kept as written once
// `rule` accepts it.
template <wxString Settings::*member, const char* compiledIn>
void SetText(Settings& settings)
{
    settings.*member = compiledIn;
}

template <wxString (*rule)(const wxString&), wxString Settings::*member>
wxString TakeText(const wxString& value, Settings& settings)
{
    const wxString reason = rule(value);
    if (reason.empty())
        settings.*member = value;
    return reason;
}

template <wxString Settings::*member, const char* compiledIn, wxString (*rule)(const wxString&)>
SettingKey TextKey(const char* section, const char* name)
{
    return {section, name, SetText<member, compiledIn>, TakeText<rule, member>};
}

// A row whose key may also be given for one language.
SettingKey PerLanguage(SettingKey key)
{
    key.perLanguage = true;
    return key;
}

// A rule with its length bound.
template <wxString (*rule)(const wxString&, std::size_t), std::size_t maxLength>
wxString Bounded(const wxString& value)
{
    return rule(value, maxLength);
}

// The compiled-in values, each named once here for its row.
constexpr char PROGRAM[] = "quake3.exe";
constexpr char MOD_DIRECTORY[] = "vostrelan";
constexpr char PICTURE[] = "yorvex1.bmp";
constexpr char MARKER[] = "yorvex.cfg";
constexpr char TITLE[] = "Yorvex";
// '&' marks the access key.
constexpr char EXIT_BUTTON[] = "  &Exit  ";
constexpr char WEB_PAGE_BUTTON[] = "&Check it out";
constexpr char CHECK_BOX[] = "Don't display this screen again";
// The host is checked at configure time to be a plain host name, because
// the address ends up inside a command for the platform's command
// interpreter (the same rule as a settings file's page, CheckWebPage).
constexpr char WEB_PAGE[] = "http://" FRONTEND_WEB_HOST "/yorvex";

// Arguments left out of a settings file follow its mod directory.
void SetArgumentsForModDirectory(Settings& settings)
{
    settings.gameArguments =
        "+set vm_cgame 2 +set vm_game 2 +set vm_ui 2 +set fs_game " + settings.modDirectory + " +set r_fullscreen 1";
}

void SetWait(Settings& settings)
{
    settings.waitMilliseconds = GAME_START_WAIT_MILLISECONDS;
}

wxString TakeWait(const wxString& value, Settings& settings)
{
    return rules::CheckWait(value, settings.waitMilliseconds);
}

} // namespace

const std::vector<SettingKey>& SettingKeys()
{
    static const std::vector<SettingKey> keys = {
        TextKey<&Settings::gameProgram, PROGRAM, rules::CheckGameProgram>("Game", "Program"),
        TextKey<&Settings::modDirectory, MOD_DIRECTORY, rules::CheckModDirectory>("Game", "ModDirectory"),
        {"Game", "Arguments", SetArgumentsForModDirectory, TakeText<rules::CheckGameArguments, &Settings::gameArguments>},
        {"Game", "WaitMilliseconds", SetWait, TakeWait},
        PerLanguage(TextKey<&Settings::pictureName, PICTURE, rules::CheckFileInModDirectory>("Splash", "Picture")),
        TextKey<&Settings::markerName, MARKER, rules::CheckFileInModDirectory>("Splash", "Marker"),
        PerLanguage(
            TextKey<&Settings::title, TITLE, Bounded<rules::CheckText, rules::TITLE_MAX_LENGTH>>("Splash", "Title")),
        PerLanguage(TextKey<&Settings::exitButtonLabel, EXIT_BUTTON,
                            Bounded<rules::CheckLabel, rules::BUTTON_LABEL_MAX_LENGTH>>("Splash", "ExitButton")),
        PerLanguage(TextKey<&Settings::webPageButtonLabel, WEB_PAGE_BUTTON,
                            Bounded<rules::CheckLabel, rules::BUTTON_LABEL_MAX_LENGTH>>("Splash", "WebPageButton")),
        PerLanguage(TextKey<&Settings::checkBoxLabel, CHECK_BOX,
                            Bounded<rules::CheckLabel, rules::CHECK_BOX_LABEL_MAX_LENGTH>>("Splash", "CheckBox")),
        PerLanguage(TextKey<&Settings::webPageAddress, WEB_PAGE, rules::CheckWebPage>("Splash", "WebPage")),
    };
    return keys;
}
