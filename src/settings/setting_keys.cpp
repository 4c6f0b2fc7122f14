#include "settings/setting_keys.h"

#include "settings/setting_rules.h"
#include "settings/settings.h"

#include <algorithm>
#include <cstdlib>

const unsigned long GAME_START_WAIT_MILLISECONDS = FRONTEND_GAME_START_WAIT_MS;

namespace
{

namespace rules = setting_rules;

// The web page's host is checked at configure time to be a plain host name,
// because the address ends up inside a command for the platform's command
// interpreter (the same rule as a settings file's page, CheckWebPage).
constexpr char WEB_PAGE[] = "http://" FRONTEND_WEB_HOST "/yorvex";

// The arguments a start has when the file gives none, around the mod
// directory.
constexpr char ARGUMENTS_BEFORE_MOD[] = "+set vm_cgame 2 +set vm_game 2 +set vm_ui 2 +set fs_game ";
constexpr char ARGUMENTS_AFTER_MOD[] = " +set r_fullscreen 1";

using Kind = SettingKind;
constexpr bool PER_LANGUAGE = true;
constexpr bool EVERY_LANGUAGE_ALIKE = false;

} // namespace

const std::vector<SettingKey>& SettingKeys()
{
    // '&' in a label marks its access key.
    static const std::vector<SettingKey> keys = {
        {"Game", "Program", Kind::Program, EVERY_LANGUAGE_ALIKE, &Settings::gameProgram, "quake3.exe", 0},
        {"Game", "ModDirectory", Kind::ModDirectory, EVERY_LANGUAGE_ALIKE, &Settings::modDirectory, "vostrelan", 0},
        {"Game", "Arguments", Kind::Arguments, EVERY_LANGUAGE_ALIKE, &Settings::gameArguments, nullptr, 0},
        {"Game", "WaitMilliseconds", Kind::Milliseconds, EVERY_LANGUAGE_ALIKE, nullptr, nullptr, 0},
        {"Splash", "Picture", Kind::Picture, PER_LANGUAGE, &Settings::pictureName, "yorvex1.bmp", 0},
        {"Splash", "Marker", Kind::Marker, EVERY_LANGUAGE_ALIKE, &Settings::markerName, "yorvex.cfg", 0},
        {"Splash", "Icon", Kind::Icon, PER_LANGUAGE, &Settings::iconName, nullptr, 0},
        {"Splash", "Title", Kind::Text, PER_LANGUAGE, &Settings::title, "Yorvex", rules::TITLE_MAX_LENGTH},
        {"Splash", "ExitButton", Kind::Label, PER_LANGUAGE, &Settings::exitButtonLabel, "  &Exit  ",
         rules::BUTTON_LABEL_MAX_LENGTH},
        {"Splash", "WebPageButton", Kind::Label, PER_LANGUAGE, &Settings::webPageButtonLabel, "&Check it out",
         rules::BUTTON_LABEL_MAX_LENGTH},
        {"Splash", "CheckBox", Kind::Label, PER_LANGUAGE, &Settings::checkBoxLabel,
         "Don't display this screen again", rules::CHECK_BOX_LABEL_MAX_LENGTH},
        {"Splash", "WebPage", Kind::Page, PER_LANGUAGE, &Settings::webPageAddress, WEB_PAGE, 0},
    };
    return keys;
}

bool NamesAPicture(SettingKind kind)
{
    return kind == SettingKind::Picture || kind == SettingKind::Icon;
}

bool ShapesTheLaunch(SettingKind kind)
{
    return kind == SettingKind::Program || kind == SettingKind::Arguments || kind == SettingKind::ModDirectory ||
           kind == SettingKind::Milliseconds;
}

bool SectionShapesTheLaunch(const wxString& section)
{
    const std::vector<SettingKey>& keys = SettingKeys();
    return std::any_of(keys.begin(), keys.end(), [&section](const SettingKey& key) {
        return section.CmpNoCase(key.section) == 0 && ShapesTheLaunch(key.kind);
    });
}

const SettingKey* FindKey(const wxString& section, const wxString& name)
{
    const std::vector<SettingKey>& keys = SettingKeys();
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const SettingKey& key) {
        return section.CmpNoCase(key.section) == 0 && name.CmpNoCase(key.name) == 0;
    });
    return found == keys.end() ? nullptr : &*found;
}

const SettingKey& KeyOf(wxString Settings::*member)
{
    const std::vector<SettingKey>& keys = SettingKeys();
    const auto found =
        std::find_if(keys.begin(), keys.end(), [member](const SettingKey& key) { return key.member == member; });
    // Every member of Settings has its row; a missing one is a programming
    // error that the first start would show.
    if (found == keys.end())
        std::abort();
    return *found;
}

const SettingKey& WaitKey()
{
    const std::vector<SettingKey>& keys = SettingKeys();
    return *std::find_if(keys.begin(), keys.end(),
                         [](const SettingKey& key) { return key.kind == SettingKind::Milliseconds; });
}

std::vector<wxString> SettingSections()
{
    std::vector<wxString> sections;
    for (const SettingKey& key : SettingKeys())
    {
        if (std::find(sections.begin(), sections.end(), key.section) == sections.end())
            sections.push_back(key.section);
    }
    return sections;
}

void SetCompiledInValue(const SettingKey& key, Settings& settings)
{
    if (key.kind == SettingKind::Milliseconds)
        settings.waitMilliseconds = GAME_START_WAIT_MILLISECONDS;
    else if (key.kind == SettingKind::Arguments)
        settings.*key.member = ARGUMENTS_BEFORE_MOD + settings.modDirectory + ARGUMENTS_AFTER_MOD;
    else
        settings.*key.member = key.compiledIn == nullptr ? wxString() : wxString::FromUTF8(key.compiledIn);
}

void SetCompiledInValues(Settings& settings)
{
    // The rows run in order: the arguments come after the mod directory they
    // follow.
    for (const SettingKey& key : SettingKeys())
        SetCompiledInValue(key, settings);
}
