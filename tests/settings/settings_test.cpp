// The settings file's rules and reading, in-process: each rule with a table
// of good and bad values, the file as the toolkit's reader gives it back,
// and the compiled-in values when the file leaves a key out.
#include "common/frontend_constants.h"
#include "settings/setting_rules.h"
#include "settings/settings_file.h"
#include "web_host_pattern.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include <wx/init.h>

namespace
{

using namespace setting_rules;

struct Case
{
    const char* value; // UTF-8
    bool good;
};

wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

void ExpectTable(const std::vector<Case>& cases, wxString (*check)(const wxString&))
{
    for (const Case& item : cases)
    {
        const wxString problem = check(U(item.value));
        EXPECT_EQ(problem.empty(), item.good) << "value \"" << item.value << "\": " << problem.utf8_str();
    }
}

const std::vector<Case> NAME_CASES = {
    {"vostrelan", true},
    {"my-mod_2", true},
    {"yorvex1.bmp", true},
    {"Ørkenmod", true},
    {"日本語", true},
    {"a b", true},           // a blank inside is a name like any other
    {"$HOME", true},         // no shell reads it
    {"", false},
    {".", false},
    {"..", false},
    {"a..b", false},
    {"mod.", false},
    {"mod ", false},
    {"a/b", false},
    {"a\\b", false},
    {"C:", false},
    {"a<b", false},
    {"a>b", false},
    {"a\"b", false},
    {"a|b", false},
    {"a?b", false},
    {"a*b", false},
    {"a\tb", false},
    {"a\x7f" "b", false},
    {"a\xe2\x80\xae" "b", false}, // a right-to-left override
    {"CON", false},
    {"con", false},
    {"nul.txt", false},
    {"AUX.tar.gz", false},
    {"PRN", false},
    {"COM1", false},
    {"com9.cfg", false},
    {"LPT1", false},
    {"LPT9.bmp", false},
    {"COM\xc2\xb9", false}, // COM with a superscript one
    {"NUL .txt", false},
    {"COM0", true},
    {"COM10", true},
    {"CONSOLE", true},
    {"nullmod", true},
    {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", true},
    {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", false},
};

TEST(PlainName, TableOfNames)
{
    ExpectTable(NAME_CASES, CheckPlainName);
}

TEST(ModDirectory, IsAPlainNameThatStaysOneArgument)
{
    ExpectTable({{"vostrelan", true}, {"Ørkenmod", true}, {"a b", false}, {"it's", false}, {"..", false},
                 {"CON", false}, {"a/b", false}},
                CheckModDirectory);
}

TEST(GameProgram, TableOfPrograms)
{
    ExpectTable({{"quake3.exe", true},
                 {"bin\\mygame.exe", true},
                 {"bin/mygame.exe", true},
                 {"engine\\x64\\game.exe", true},
                 {"spiele\\Ørken.exe", true},
                 {"", false},
                 {"..\\game.exe", false},
                 {"bin\\..\\..\\game.exe", false},
                 {"C:\\Games\\game.exe", false},
                 {"C:game.exe", false},
                 {"\\game.exe", false},
                 {"/usr/bin/game", false},
                 {"\\\\server\\share\\game.exe", false},
                 {"bin\\", false},
                 {"bin\\\\game.exe", false},
                 {"my game.exe", false},
                 {"game.exe --fullscreen", false},
                 {"bin\\CON\\game.exe", false},
                 {"bin.\\game.exe", false},
                 {"game|x.exe", false},
                 {"game\n.exe", false}},
                CheckGameProgram);
}

TEST(GameArguments, PrintableTextOnly)
{
    ExpectTable({{"+set fs_game mymod", true},
                 {"+set name \"Ørken Spieler\"", true},
                 {"-path C:\\Games\\x", true},
                 {"", false},
                 {"+set a 1\n+set b 2", false},
                 {"+set a\t1", false}},
                CheckGameArguments);
}

TEST(CommandLine, MustLeaveRoomForTheTerminator)
{
    EXPECT_TRUE(CheckCommandLineLength(wxString(4095, 'x'), 4096).empty());
    EXPECT_FALSE(CheckCommandLineLength(wxString(4096, 'x'), 4096).empty());
    // Counted in UTF-8 bytes: 2048 two-byte characters are 4096 bytes.
    EXPECT_FALSE(CheckCommandLineLength(wxString(2048, wxUniChar(0xE9)), 4096).empty());
    EXPECT_TRUE(CheckCommandLineLength(wxString(2047, wxUniChar(0xE9)), 4096).empty());
}

TEST(Wait, WholeMillisecondsUpToOneMinute)
{
    const struct
    {
        const char* value;
        bool good;
        unsigned long milliseconds;
    } cases[] = {
        {"0", true, 0},         {"3000", true, 3000},    {"60000", true, 60000}, {"00500", true, 500},
        {"60001", false, 0},    {"99999", false, 0},     {"100000", false, 0},   {"", false, 0},
        {"-1", false, 0},       {"+5", false, 0},        {"3.5", false, 0},      {"3 000", false, 0},
        {"0x10", false, 0},     {"1e3", false, 0},       {"\xd9\xa3", false, 0}, // an Arabic-Indic three
        {"18446744073709551617", false, 0},
    };
    for (const auto& item : cases)
    {
        unsigned long milliseconds = 12345;
        const wxString problem = CheckWait(U(item.value), milliseconds);
        EXPECT_EQ(problem.empty(), item.good) << item.value;
        EXPECT_EQ(milliseconds, item.good ? item.milliseconds : 12345UL) << item.value;
    }
}

wxString CheckTitle(const wxString& value)
{
    return CheckText(value, TITLE_MAX_LENGTH);
}

wxString CheckButton(const wxString& value)
{
    return CheckLabel(value, BUTTON_LABEL_MAX_LENGTH);
}

TEST(Texts, TitlesArePrintableAndBounded)
{
    ExpectTable({{"Yorvex", true},
                 {"Ørken – Die Rückkehr", true},
                 {"Tom & Jerry", true}, // a title shows '&' as it is
                 {"$HOME %PATH%", true},
                 {"", false},
                 {"   ", false},
                 {"line\nbreak", false},
                 {"tab\there", false},
                 {"bell\x07", false},
                 {"\xe2\x80\xae" "evil", false},
                 {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", true},
                 {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", false}},
                CheckTitle);
}

TEST(Texts, LabelsReadAmpersandsAsTheToolkitDoes)
{
    ExpectTable({{"  &Exit  ", true},
                 {"&Check it out", true},
                 {"Be&enden", true},
                 {"Salt && Pepper", true},
                 {"&Salt && Pepper", true},
                 {"No mnemonic", true},
                 {"&Beenden &Jetzt", false},
                 {"Exit&", false},
                 {"Tom & Jerry", false},
                 {"", false},
                 {"Zu\nviel", false},
                 {"xxxxxxxxxxxxxxxxxxxxxxxx", true},
                 {"xxxxxxxxxxxxxxxxxxxxxxxxx", false}},
                CheckButton);
}

TEST(WebPage, TableOfAddresses)
{
    ExpectTable({{"http://www.example.com/yorvex", true},
                 {"https://mods.example.org/orken/news", true},
                 {"https://example.org", true},
                 {"https://example.org/", true},
                 {"http://localhost:8080/a-b_c.d~e", true},
                 {"", false},
                 {"ftp://example.org/", false},
                 {"HTTP://example.org/", false},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"//example.org/", false},
                 {"http://", false},
                 {"http:///path", false},
                 {"http://-example.org/", false},
                 {"http://example.org./", false},
                 {"http://user@example.org/", false},
                 {"http://example.org:/", false},
                 {"http://example.org:80x/", false},
                 {"http://ex ample.org/", false},
                 {"http://exämple.org/", false},
                 {"http://example.org/a b", false},
                 {"http://example.org/a&calc", false},
                 {"http://example.org/a|calc", false},
                 {"http://example.org/a;reboot", false},
                 {"http://example.org/$(id)", false},
                 {"http://example.org/`id`", false},
                 {"http://example.org/%PATH%", false},
                 {"http://example.org/a^b", false},
                 {"http://example.org/a'b", false},
                 {"http://example.org/a\"b", false},
                 {"http://example.org/a<b", false},
                 {"http://example.org/a>b", false},
                 {"http://example.org/a,b", false},
                 {"http://example.org/a+b", false},
                 {"http://example.org/a=b", false},
                 // A query and an anchor may hold ? = & # + , as well.
                 {"http://example.org/a?b=c", true},
                 {"http://example.org/a#b", true},
                 {"https://example.org/news?lang=de", true},
                 {"http://h/a?x=1&y=2#frag", true},
                 {"http://example.org/?q=a+b,c&&d==#x#y?z", true},
                 {"http://example.org/a#download", true},
                 {"http://example.org/a?x=%41", false},
                 {"http://example.org/a?x=%PATH%", false},
                 {"http://example.org/a?x=1|calc", false},
                 {"http://example.org/a?x=1;reboot", false},
                 {"http://example.org/a?x=$(id)", false},
                 {"http://example.org/a?x=`id`", false},
                 {"http://example.org/a?x=^&calc", false},
                 {"http://example.org/a?x=\"&calc&\"", false},
                 {"http://example.org/a?x='", false},
                 {"http://example.org/a?x=1 &calc", false},
                 {"http://example.org/a?x=<b", false},
                 {"http://example.org/a?x=!b!", false},
                 {"http://example.org/a#x(y)", false},
                 {"http://example.org/a\\b", false},
                 {"http://example.org/a\nb", false},
                 {"http://example.org/ä", false}},
                CheckWebPage);
}

// The host rule of the build option (CMakeLists.txt) and the program's rule
// agree on every host of this table.
TEST(WebPage, HostRuleIsTheBuildOptionsRule)
{
    const std::regex buildRule(FRONTEND_WEB_HOST_PATTERN);
    const char* hosts[] = {"www.example.com", "example.com:8080", "localhost", "a", "1", "a-b", "a.b.c",
                           "192.168.0.1", "a:1", "",  "-a", "a-", ".a", "a.", "a b", "a_b", "a:", ":80",
                           "a:b", "a:80:80", "ä.example", "a/b", "a@b", "a;b", "a:8080x", "a..b", "A-Z.09"};
    for (const char* host : hosts)
        EXPECT_EQ(IsPlainWebHost(host), std::regex_match(host, buildRule)) << "host \"" << host << "\"";
}

// -- reading whole files ------------------------------------------------------

SettingsReading Parse(const std::string& text)
{
    return ParseSettings(text, "mymod.ini");
}

TEST(SettingsFile, NoKeysGivesTheCompiledInValuesByteForByte)
{
    for (const char* text : {"", "; nothing set\n", "[Game]\n[Splash]\n", "\xEF\xBB\xBF"})
    {
        const SettingsReading reading = Parse(text);
        ASSERT_TRUE(reading.refusal.empty()) << reading.refusal.utf8_str();
        const Settings& settings = reading.settings;
        EXPECT_EQ(settings.CommandLine(), GAME_COMMAND_LINE);
        EXPECT_EQ(settings.waitMilliseconds, GAME_START_WAIT_MILLISECONDS);
        EXPECT_EQ(settings.ModDirectoryPath(), ".\\vostrelan");
        EXPECT_EQ(settings.PicturePath(), ".\\vostrelan\\yorvex1.bmp");
        EXPECT_EQ(settings.MarkerPath(), ".\\vostrelan\\yorvex.cfg");
        EXPECT_EQ(settings.title, "Yorvex");
        EXPECT_EQ(settings.exitButtonLabel, "  &Exit  ");
        EXPECT_EQ(settings.webPageButtonLabel, "&Check it out");
        EXPECT_EQ(settings.checkBoxLabel, "Don't display this screen again");
        EXPECT_EQ(settings.webPageAddress, "http://" FRONTEND_WEB_HOST "/yorvex");
    }
}

const char FULL_FILE[] = "; every key\r\n"
                         "[Game]\r\n"
                         "Program = tools\\Ørken.exe\r\n"
                         "Arguments=+set fs_game orken \"quoted words\" C:\\new\\table\r\n"
                         "ModDirectory=Ørkenmod\r\n"
                         "WaitMilliseconds=3000   \r\n"
                         "\r\n"
                         "[Splash]\r\n"
                         "Picture=Wüste.bmp\r\n"
                         "Marker=gesehen.cfg\r\n"
                         "Title=\"Ørken\" – $HOME %PATH% ${USER}\r\n"
                         "ExitButton=&Beenden\r\n"
                         "WebPageButton=Mehr && &Neues\r\n"
                         "CheckBox=Nicht mehr &zeigen\r\n"
                         "WebPage=https://mods.example.org/orken\r\n";

TEST(SettingsFile, EveryKeyIsTakenAsWritten)
{
    const SettingsReading reading = Parse(FULL_FILE);
    ASSERT_TRUE(reading.refusal.empty()) << reading.refusal.utf8_str();
    const Settings& settings = reading.settings;
    // Backslashes and quotes are no escapes, and no environment variable
    // is expanded.
    EXPECT_EQ(settings.gameProgram, U("tools\\Ørken.exe"));
    EXPECT_EQ(settings.gameArguments, U("+set fs_game orken \"quoted words\" C:\\new\\table"));
    EXPECT_EQ(settings.waitMilliseconds, 3000UL);
    EXPECT_EQ(settings.PicturePath(), U(".\\Ørkenmod\\Wüste.bmp"));
    EXPECT_EQ(settings.MarkerPath(), U(".\\Ørkenmod\\gesehen.cfg"));
    EXPECT_EQ(settings.title, U("\"Ørken\" – $HOME %PATH% ${USER}"));
    EXPECT_EQ(settings.exitButtonLabel, U("&Beenden"));
    EXPECT_EQ(settings.webPageButtonLabel, U("Mehr && &Neues"));
    EXPECT_EQ(settings.checkBoxLabel, U("Nicht mehr &zeigen"));
    EXPECT_EQ(settings.webPageAddress, "https://mods.example.org/orken");
}

TEST(SettingsFile, LeftOutArgumentsFollowTheModDirectory)
{
    const SettingsReading reading = Parse("[game]\nmoddirectory=orken\n");
    ASSERT_TRUE(reading.refusal.empty()) << reading.refusal.utf8_str();
    EXPECT_EQ(reading.settings.CommandLine(),
              "quake3.exe +set vm_cgame 2 +set vm_game 2 +set vm_ui 2 +set fs_game orken +set r_fullscreen 1");

    const SettingsReading own = Parse("[Game]\nArguments=+set fs_game other\nModDirectory=orken\n");
    EXPECT_EQ(own.settings.CommandLine(), "quake3.exe +set fs_game other");
}

TEST(SettingsFile, ASectionGivenTwiceIsReadAsOne)
{
    const SettingsReading reading = Parse("[Game]\nWaitMilliseconds=5\n[Splash]\nTitle=A\n[game]\nModDirectory=b\n");
    ASSERT_TRUE(reading.refusal.empty()) << reading.refusal.utf8_str();
    EXPECT_EQ(reading.settings.waitMilliseconds, 5UL);
    EXPECT_EQ(reading.settings.modDirectory, "b");
    EXPECT_EQ(reading.settings.title, "A");

    const SettingsReading twice = Parse("[Game]\nWaitMilliseconds=5\n[Splash]\n[Game]\nWaitMilliseconds=6\n");
    EXPECT_NE(twice.refusal.Find("line 5: key 'WaitMilliseconds' was first found at line 2"), wxNOT_FOUND)
        << twice.refusal.utf8_str();
}

// Each refused file: what the message must name.
struct Refusal
{
    const char* name;
    std::string text;
    const char* named;
};

TEST(SettingsFile, RefusedFilesNameTheKeyOrLine)
{
    const Refusal refusals[] = {
        {"unknown key", "[Game]\nProgramm=x.exe\n", "[Game] Programm is no setting"},
        {"key of the other section", "[Splash]\nWaitMilliseconds=5\n", "[Splash] WaitMilliseconds is no setting"},
        {"unknown section", "[Audio]\nVolume=3\n", "[Audio] is no section"},
        {"section inside a section", "[Game/Extra]\nProgram=x.exe\n", "[Game/Extra] is no section"},
        {"key before any section", "Program=x.exe\n[Game]\n", "\"Program\" stands before any section"},
        {"empty value", "[Splash]\nTitle=\n", "[Splash] Title is empty"},
        {"blank value", "[Splash]\nTitle=   \n", "[Splash] Title is empty"},
        {"unsafe page", "[Splash]\nWebPage=http://example.org/a&calc\n", "[Splash] WebPage has '&' in its path"},
        {"percent in a query", "[Splash]\nWebPage=http://example.org/a?x=%41\n",
         "[Splash] WebPage has '%' in its query or anchor"},
        {"absolute program", "[Game]\nProgram=C:\\Windows\\notepad.exe\n", "[Game] Program is not relative"},
        {"wait too long", "[Game]\nWaitMilliseconds=60001\n", "[Game] WaitMilliseconds is more than 60000"},
        {"device name", "[Splash]\nMarker=NUL.cfg\n", "[Splash] Marker is a device name"},
        {"line without '='", "[Game]\nProgram\n", "line 2: '=' expected"},
        {"key given twice", "[Game]\nProgram=a.exe\nprogram=b.exe\n", "line 3: key 'program' was first found at line 2"},
        {"text after a section", "[Game] x\n", "line 1: 'x' ignored after group header"},
        {"not UTF-8", "[Splash]\nTitle=\xD8rken\n", "is not UTF-8 text"},
        {"NUL byte", std::string("[Splash]\nTitle=a\0b\n", 18), "holds a NUL byte"},
        {"command line too long", "[Game]\nArguments=" + std::string(4096 - 11, 'x') + "\n",
         "[Game] Program and Arguments make a game command line of 4096 bytes"},
    };
    for (const Refusal& refusal : refusals)
    {
        const SettingsReading reading = Parse(refusal.text);
        const std::string message(reading.refusal.utf8_str());
        EXPECT_EQ(message.rfind("mymod.ini: ", 0), 0U) << refusal.name << ": " << message;
        EXPECT_NE(message.find(refusal.named), std::string::npos) << refusal.name << ": " << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << refusal.name << ": one line";
    }
}

TEST(SettingsFile, TheLongestCommandLineThatFitsIsTaken)
{
    // "quake3.exe " is 11 bytes: 4084 more make 4095, the buffer less its terminator.
    const SettingsReading reading = Parse("[Game]\nArguments=" + std::string(4084, 'x') + "\n");
    EXPECT_TRUE(reading.refusal.empty()) << reading.refusal.utf8_str();
    EXPECT_EQ(reading.settings.CommandLine().length(), 4095U);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 2;
    return RUN_ALL_TESTS();
}
