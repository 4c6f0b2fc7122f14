// The mod maker's check, in-process: the settings file's every finding as a
// sentence of its own, and the picture and a program in a folder as a start
// would meet them.
#include "app/settings_check.h"
#include "beside_the_program.h"

#include <gtest/gtest.h>

#include <wx/utils.h>

#include <functional>
#include <string>
#include <vector>


namespace
{

// The check of the settings file beside the program, as --check makes it.
SettingsFindings Check()
{
    // The chain runs from the file on disk to the findings, so a test has to put its settings,
    // pictures and programs in place before calling this. Whatever it writes afterwards is not in
    // the result.
    return CheckSettingsForMakers(ReviewSettings(ReadSettingsFile(SettingsFilePath())));
}

// A 24-bit BMP of `width` by `height` pixels, every row padded to four
// bytes.
std::string Picture(unsigned width = 2, unsigned height = 2)
{
    // Three bytes a pixel, rounded up to a multiple of four by the integer division. A width of 2
    // gives 6 + 3 = 9, 9 / 4 = 2, so 8 bytes; a width of 4097 gives 12291 bytes of pixels in a row
    // of 12292.
    const unsigned rowBytes = (width * 3 + 3) / 4 * 4;
    std::string bytes = "BM";
    // Appends the low `size` bytes of the value, lowest first, as BMP stores its numbers: put(24,
    // 2) adds 0x18 and then 0x00. The calls below are the file's layout, field after field, so
    // neither their order nor their sizes can change.
    const auto put = [&bytes](unsigned value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    // The length of the whole file: 14 bytes of file header, 40 of information header, then the
    // rows. A picture of 2 x 2 comes to 54 + 16 = 70 bytes.
    put(14 + 40 + rowBytes * height, 4);
    put(0, 4);
    // Where the pixels start, counted from the beginning of the file: directly after the two
    // headers, as there is no palette between them.
    put(14 + 40, 4);
    // The information header starts here with its own size. The fields after it are the width, the
    // height, one plane, 24 bits a pixel and 0 for uncompressed rows.
    put(40, 4);
    put(width, 4);
    // A positive height means that the rows are stored from the bottom up. That makes no
    // difference here, since all the rows hold the same bytes.
    put(height, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(rowBytes * height, 4);
    // The horizontal and the vertical resolution, in pixels per metre. The two zeros after them
    // are the palette's counts, which a 24-bit picture without a palette leaves at 0.
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    // One value fills the colours and the padding alike, which gives an even grey. The length
    // matches the sizes written in the headers, so the picture is whole until a case cuts it
    // short.
    bytes += std::string(rowBytes * height, '\x7f');
    return bytes;
}

std::string SmallPicture()
{
    // 2 x 2 pixels in 70 bytes. Cases that want a damaged picture keep the first 60: both headers
    // whole, but 6 of the 16 bytes of pixels.
    return Picture();
}

// A program a start could launch: an executable file.
void WriteProgram(const wxString& path)
{
    WriteFile(path, "#!/bin/sh\n");
    // Sets the owner's read, write and execute permission once the file exists. The search for a
    // program in PATH is tested with files made this way.
    wxFileName(path).SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_WRITE | wxPOSIX_USER_EXECUTE);
}

// The installation of BesideTheProgram, with a search path of its own that
// holds the compiled-in game (so that only what a case sets up is found).
class TheCheck : public BesideTheProgram
{
protected:
    void SetUp() override
    {
        // The base goes first, because m_installation, used in the lines below, is its member.
        BesideTheProgram::SetUp();
        // Kept before PATH is replaced below, so that TearDown can put it back.
        wxGetEnv("PATH", &m_searchPath);
        // A failure here leaves SetUp before PATH is changed.
        ASSERT_TRUE(wxMkdir(m_installation + "/path"));
        // The program that is looked for when the settings name none. Without it, a case that is
        // silent about Program would get a warning about the search path on top of its own
        // finding.
        WriteProgram(m_installation + "/path/quake3.exe");
        // Replaces the search path instead of adding to it, so a game installed on the machine
        // running the tests cannot change a result.
        wxSetEnv("PATH", m_installation + "/path");
    }

    void TearDown() override
    {
        // The environment belongs to the whole process, so a PATH left changed would reach the
        // tests that run after this one.
        wxSetEnv("PATH", m_searchPath);
        BesideTheProgram::TearDown();
    }

    // PATH as it was before SetUp.
    wxString m_searchPath;
};

// Runs on the plain base fixture, with the machine's own PATH and no picture written, and so
// compares the errors alone. The list must hold this one error and nothing about a missing
// picture.
TEST_F(BesideTheProgram, ANameWhoseExtensionWindowsHidIsNamedAsOneError)
{
    // The name without its directory, as the sentence tells the mod maker to rename the file to
    // it, while the sentence begins with the full path.
    const wxString name = wxFileName(m_settings).GetFullName();
    for (const char* extension : {".txt", ".ini"})
    {
        WriteFile(m_settings + extension, "[Splash]\nTitle = Burgfest\n");
        const SettingsFindings findings = Check();
        EXPECT_EQ(findings.Errors(), (std::vector<wxString>{m_settings + extension +
                                                          ": Windows hid the extension: rename it to " + name + "."}));
        // Removed before the next extension is tried, so that each round has a single misnamed
        // file beside the program.
        wxRemoveFile(m_settings + extension);
    }
}

// The size bound as the check reports it (a start's side:
// tests/settings/settings_test.cpp).
TEST_F(TheCheck, TheCheckNamesAFileAByteOverTheSizeBound)
{
    // With the compiled-in picture in place, the size is the one thing left that can be an error.
    WriteFile("vostrelan/yorvex1.bmp", SmallPicture());
    const std::string head = "[Splash]\nTitle = Largest\n; ";
    // The largest size accepted and the first one refused.
    for (const std::size_t size : {std::size_t{65536}, std::size_t{65537}})
    {
        SCOPED_TRACE(size);
        // Fills the comment line that `head` opens, so the padding is no setting. The head is 27
        // bytes, so 65508 letters and the newline bring the smaller file to exactly 65536.
        WriteFile(m_settings, head + std::string(size - head.size() - 1, 'x') + "\n");
        const SettingsFindings findings = Check();
        if (size > 65536)
            EXPECT_EQ(findings.Errors(), (std::vector<wxString>{m_settings + ": is larger than 65536 bytes."}));
        else
            EXPECT_TRUE(findings.Errors().empty()) << findings.Errors().front().utf8_str();
        wxRemoveFile(m_settings);
    }
}

TEST_F(TheCheck, TheCheckFindsNothingInASoundInstallation)
{
    WriteFile("vostrelan/yorvex1.bmp", SmallPicture());
    // No settings file exists yet: the compiled-in values alone, with their picture and program
    // present, must give neither an error nor a warning.
    const SettingsFindings withoutFile = Check();
    EXPECT_TRUE(withoutFile.Errors().empty() && withoutFile.Warnings().empty());

    wxMkdir("orken");
    wxMkdir("bin");
    WriteFile("orken/wueste.bmp", SmallPicture());
    // Written without the permissions WriteProgram sets, and still expected to give no finding:
    // the program is named with a folder, so it is not looked for in PATH.
    WriteFile("bin/mygame.exe", "MZ");
    // Program is written with Windows separators and a leading dot and must still lead to
    // bin/mygame.exe. The fs_game in Arguments agrees with ModDirectory, so there is nothing to
    // say about that pair either.
    WriteFile(m_settings, "[Game]\nProgram = .\\bin\\mygame.exe\nModDirectory = orken\n"
                          "Arguments = +set fs_game orken\n[Splash]\nPicture = wueste.bmp\n");
    const SettingsFindings withFile = Check();
    // front() on an empty list would be undefined, but the message after << is evaluated only when
    // the expectation fails, and then there is an error to show.
    EXPECT_TRUE(withFile.Errors().empty()) << withFile.Errors().front().utf8_str();
    EXPECT_TRUE(withFile.Warnings().empty());
}

TEST_F(TheCheck, TheCheckListsEveryFindingInTheFilesOrderWithItsLine)
{
    WriteFile("vostrelan/yorvex1.bmp", SmallPicture());
    WriteFile(m_settings, "[Splash]\nTitel = Burgfest\nCheckBox = \"Nie wieder\"\n"
                          "[Game]\nArguments = +set fs_game vostrelan ; mine\nWaitMilliseconds = 5 ; ms\n"
                          "WaitMilliseconds = 6 ; ms\n");
    const SettingsFindings findings = Check();
    std::vector<wxString> sentences;
    // The kind goes in front of each sentence, so the comparison below also catches an error that
    // has turned into a warning.
    for (const SettingsFinding& finding : findings.findings)
        sentences.push_back((finding.IsError() ? "error: " : "warning: ") + Sentence(findings.path, finding));
    const std::vector<wxString> expected = {
        "error: " + m_settings + " line 2: [Splash] Titel is no setting of that section; did you mean Title?",
        "error: " + m_settings + " line 3: [Splash] CheckBox is in quotes, which would become part of it: write it "
                                 "without the quotes.",
        "warning: " + m_settings + " line 5: [Game] Arguments end with \"; mine\", which the game receives as "
                                   "arguments; if it is a comment, put it on a line of its own.",
        // The reader's own complaint, once, on the file's line.
        "error: " + m_settings + " line 7: WaitMilliseconds is given a second time (the first is on line 6; names "
                                 "match in any case, Title[pt_br] being Title[pt_BR]): remove one of the two.",
        // The reader takes the later value, and the line it stands on.
        "error: " + m_settings + " line 7: [Game] WaitMilliseconds ends with \"; ms\", which the file keeps as part "
                                 "of the value: a comment goes on a line of its own.",
    };
    // Compares the whole list at once: a finding too many, one missing or two in another order
    // fails as surely as a changed word.
    EXPECT_EQ(sentences, expected);
}

// What a mod maker meets, as the start would meet it: (case, the settings,
// what the installation holds beside them, the one finding: an error or a
// warning, its line, its words after "line N: "). One finding each: nothing
// follows on about values the file never wrote.
TEST_F(TheCheck, EachMistakeGivesOneFindingOnItsLine)
{
    // What a case expects: no finding, an error or a warning.
    enum Kind
    {
        None,
        Error,
        Warning
    };
    // Puts the compiled-in picture in place for cases about something else. Cases that leave it
    // out either expect a finding about a picture or show that their one mistake does not bring a
    // second finding about the missing picture.
    const auto sound = [] { WriteFile("vostrelan/yorvex1.bmp", SmallPicture()); };
    const struct
    {
        const char* name;
        // Empty means that no settings file is written, so the compiled-in values are checked.
        std::string settings;
        // Run after the fixture has been set up afresh and the settings written. The lambdas
        // capture by reference where they call `sound` or use the fixture's members.
        std::function<void()> prepare;
        Kind kind;
        // The line the finding must carry; 0 where it belongs to no line, such as a compiled-in
        // value or a file that cannot be read.
        int line;
        // A part of the expected sentence, not all of it. Null where no finding is expected, as
        // the loop goes on to the next case before reading it.
        const char* finding;
    } cases[] = {
        // Values the file never wrote, left alone.
        {"key before any section: no picture in the compiled-in directory",
         "ModDirectory = skyforge\n[Game]\nProgram = bin/skyforge\n[Splash]\nPicture = skyforge.png\n",
         [] {
             // The picture and the program exist where the maker meant them to be. ModDirectory
             // stands too early to count, so the check must not go on to report skyforge.png as
             // missing from vostrelan.
             wxMkdir("skyforge");
             WriteFile("skyforge/skyforge.png", SmallPicture());
             wxMkdir("bin");
             WriteProgram("bin/skyforge");
         },
         Error, 1, "\"ModDirectory\" stands before any section ([Game] or [Splash]): move it under [Game]."},
        {"key before any section: no fs_game against the compiled-in directory",
         "ModDirectory = skyforge\n[Game]\nArguments = +set fs_game skyforge\n", sound, Error, 1,
         "\"ModDirectory\" stands before any section"},
        {"misspelt section: no missing compiled-in picture", "[Game]\nWaitMilliseconds = 10\n\n[Splsh]\nTitle = x\n",
         [] {}, Error, 4, "[Splsh] is no section of these settings ([Game] or [Splash]); did you mean [Splash]?"},
        {"section in a section", "[Splash/Extra]\nTitle = x\n", [] {}, Error, 1,
         "[Splash/Extra] is no section of these settings: write [Game] or [Splash], with no '/'."},
        // Values, each with what to write.
        {"empty title", "[Splash]\n\nTitle =\n", sound, Error, 3,
         "[Splash] Title is empty: write a value, or remove the line to keep the compiled-in one."},
        {"absolute program", "[Game]\nProgram = /usr/games/skyforge\n", sound, Error, 2,
         "[Game] Program is not relative to the installation: write its path from the installation's directory, "
         "such as bin\\game.exe."},
        // The picture, named by its setting.
        {"missing compiled-in picture", "", [] {}, Error, 0, "[Splash] Picture yorvex1.bmp is not in ./vostrelan"},
        {"misspelt picture: the closest names there",
         "[Game]\nModDirectory = skyforge\n[Splash]\nPicture = skyforge-splash.png\n",
         [] {
             // Two of these names are a single character away from the one asked for and lead the
             // expected list, with skyforge.pk3 after them. The expected text runs to the closing
             // bracket, so it also shows that readme.txt is left out.
             wxMkdir("skyforge");
             WriteFile("skyforge/skyforge_splash.png", SmallPicture());
             WriteFile("skyforge/readme.txt", "x");
             WriteFile("skyforge/skyforge-splash.pn", "x");
             WriteFile("skyforge/skyforge.pk3", "x");
         },
         Error, 4,
         "[Splash] Picture skyforge-splash.png is not in ./skyforge: write the name of a picture that is there "
         "(closest: skyforge-splash.pn, skyforge_splash.png, skyforge.pk3)."},
        // Windows opens a name in another case, Linux does not: on both, the
        // check names the one that is there.
        {"a picture named in another case", "[Splash]\nPicture = yorvex1.bmp\nPicture[de] = Splash-DE.png\n",
         [&] {
             sound();
             WriteFile("vostrelan/splash-de.png", SmallPicture());
         },
         Error, 3,
         "[Splash] Picture[de] Splash-DE.png is written splash-de.png in ./vostrelan: write the name as it is there, "
         "in its case"},
        {"names with control characters are shown, not sent", "[Splash]\nPicture = splash.bmp\n",
         [] { WriteFile("vostrelan/splash\x1b[2J.bmp", "x"); }, Error, 2,
         "(closest: splash<U+001B>[2J.bmp)."},
        {"no mod directory", "[Game]\nModDirectory = skyforge\n", [] {}, Error, 2,
         "[Splash] Picture yorvex1.bmp is not there: the mod directory ./skyforge is missing from the installation"},
        {"damaged picture", "[Splash]\nPicture = splash.bmp\n",
         [] { WriteFile("vostrelan/splash.bmp", SmallPicture().substr(0, 60)); }, Error, 2,
         "[Splash] Picture splash.bmp cannot be shown: Can't load image from file './vostrelan/splash.bmp'"},
        {"picture that is a directory", "", [] { wxMkdir("vostrelan/yorvex1.bmp"); }, Error, 0,
         "[Splash] Picture yorvex1.bmp cannot be shown: Can't load image from file './vostrelan/yorvex1.bmp'"},
        {"picture over the bound", "[Splash]\nPicture = wide.bmp\n",
         [] { WriteFile("vostrelan/wide.bmp", Picture(4097, 1)); }, Error, 2,
         "the picture is 4097 x 1 pixels, larger than a splash can be (at most 4096 x 2304 pixels in all, "
         "4096 a side): scale it down."},
        {"refused picture name: no second finding", "[Splash]\nPicture = gfx\\a.bmp\n", [] {}, Error, 2,
         "[Splash] Picture names a folder"},
        {"unreadable file: no finding about the compiled-in picture", Utf16("[Splash]\nTitle=a\n", false, true),
         [] {}, Error, 0, "is UTF-16 text"},
        // The double-size copy, as a screen at twice the scale loads it.
        {"double-size copy of the wrong size", "[Splash]\nPicture = splash.bmp\n",
         [] {
             // Twice 2 x 2 is 4 x 4. The copy is 3 x 4, so its height is right and the width alone
             // has to be enough to refuse it.
             WriteFile("vostrelan/splash.bmp", Picture(2, 2));
             WriteFile("vostrelan/splash@2x.bmp", Picture(3, 4));
         },
         Error, 2,
         "[Splash] Picture splash.bmp has a double-size copy splash@2x.bmp that a screen at twice the scale cannot "
         "show: Can't load image from file './vostrelan/splash@2x.bmp': it is 3 x 4 pixels, not twice the "
         "picture's 2 x 2"},
        {"damaged double-size copy", "",
         [] {
             WriteFile("vostrelan/yorvex1.bmp", Picture(2, 2));
             // Cut from 102 bytes to 60: the headers still promise the right 4 x 4 pixels, so it
             // is the missing rows that must be noticed, not the size.
             WriteFile("vostrelan/yorvex1@2x.bmp", Picture(4, 4).substr(0, 60));
         },
         Error, 0, "has a double-size copy yorvex1@2x.bmp that a screen at twice the scale cannot show"},
        {"double-size copy of the right size", "",
         [] {
             WriteFile("vostrelan/yorvex1.bmp", Picture(2, 2));
             WriteFile("vostrelan/yorvex1@2x.bmp", Picture(4, 4));
         },
         None, 0, nullptr},
        // Each language's picture, on the line that names it.
        {"a language's missing picture",
         "[Splash]\nTitle = Title\nTitle[de] = Titel\nPicture = yorvex1.bmp\nPicture[de] = splash-de.bmp\n", sound,
         Error, 5,
         "[Splash] Picture[de] splash-de.bmp is not in ./vostrelan: write the name of a picture that is there"},
        {"a language's picture too wide", "[Splash]\nPicture = yorvex1.bmp\nPicture[pt_BR] = wide.bmp\n",
         [&] {
             sound();
             // One pixel over the bound of 4096 a side, while its 4097 pixels in all are far below
             // the bound on the area: the side alone must refuse it.
             WriteFile("vostrelan/wide.bmp", Picture(4097, 1));
         },
         Error, 3, "[Splash] Picture[pt_BR] wide.bmp cannot be shown"},
        {"a language's sound picture", "[Splash]\nPicture = yorvex1.bmp\nPicture[de] = splash-de.bmp\n",
         [&] {
             sound();
             WriteFile("vostrelan/splash-de.bmp", Picture(2, 2));
         },
         None, 0, nullptr},
        // The window's icon: a picture as the splash's is, without a
        // double-size copy.
        {"missing icon: the closest names", "[Splash]\nIcon = icon.png\n",
         [&] {
             sound();
             // The expected text stops after this name without a closing bracket, so the list may
             // go on with other names from the directory.
             WriteFile("vostrelan/icon-16.png", SmallPicture());
         },
         Error, 2, "[Splash] Icon icon.png is not in ./vostrelan: write the name of an icon that is there (closest: "
                   "icon-16.png"},
        {"an icon too wide", "[Splash]\nIcon = wide.bmp\n",
         [&] {
             sound();
             WriteFile("vostrelan/wide.bmp", Picture(4097, 1));
         },
         Error, 2, "[Splash] Icon wide.bmp cannot be shown"},
        {"a language's missing icon", "[Splash]\nIcon = yorvex1.bmp\n\nIcon[de] = icon-de.png\n", sound, Error, 4,
         "[Splash] Icon[de] icon-de.png is not in ./vostrelan"},
        {"a sound icon beside a damaged copy that nothing reads", "[Splash]\nIcon = icon.bmp\n",
         [&] {
             sound();
             WriteFile("vostrelan/icon.bmp", Picture(2, 2));
             // A single byte is no picture. As the splash's double-size copy it would be an error;
             // beside an icon it must go unmentioned.
             WriteFile("vostrelan/icon@2x.bmp", "x");
         },
         None, 0, nullptr},
        // A language in three letters, which no player's locale names.
        {"a language in three letters", "[Splash]\nTitle = Title\nTitle[ger] = Titel\n", sound, Warning, 3,
         "[Splash] Title[ger] names its language with three letters, as no player's locale does: write Title[de]."},
        {"a language in three letters with a region", "[Splash]\nCheckBox = No\nCheckBox[fra_CA@x] = Non\n", sound,
         Warning, 3,
         "[Splash] CheckBox[fra_CA@x] names its language with three letters, as no player's locale does: write "
         "CheckBox[fr_CA@x]."},
        {"a language that has three letters only", "[Splash]\nTitle = Title\nTitle[fil] = Pamagat\n", sound, None, 0,
         nullptr},
        // A key translated but given no plain value, which leaves every other
        // language the compiled-in one.
        {"a key only for some languages", "[Splash]\nTitle[de] = Titel\nTitle[pt_BR] = Forja\n", sound, Warning, 2,
         "[Splash] Title is written for de, pt_BR only: every other language gets the compiled-in Title; write a "
         "plain Title = ... for them."},
        // The marker left from a try, which would silence the splash.
        {"marker already there", "[Splash]\n\nMarker = seen.cfg\n",
         [&] {
             sound();
             // An empty or unrelated content would do as well: the finding is about a file of the
             // marker's name being there.
             WriteFile("vostrelan/seen.cfg", "x");
         },
         Warning, 3, "[Splash] Marker seen.cfg is already in ./vostrelan: a start there ends without the splash"},
        // Programs, looked for where the launch looks.
        {"missing program in a folder", "[Game]\nProgram = bin\\mygame.exe\n", sound, Error, 2,
         "[Game] Program bin\\mygame.exe is not there: write its path from the installation's directory"},
        {"program in a folder that is a directory", "[Game]\nProgram = ./bin\n",
         [&] {
             sound();
             // The path exists, so the sentence must say that it is no regular file instead of
             // that nothing is there.
             wxMkdir("bin");
         },
         Error, 2, "[Game] Program ./bin is not a regular file there"},
        {"plain program only in the installation", "[Game]\n; the game\nProgram = skyforge-game\n",
         [&] {
             sound();
             // Executable and in the installation's own directory, but PATH holds just its "path"
             // folder, so a search for the bare name does not reach it.
             WriteProgram("skyforge-game");
         },
         Error, 3,
         "[Game] Program skyforge-game is in the installation, where a start does not look for a program named "
         "without a folder (it looks in the search path, PATH): write ./skyforge-game."},
        {"plain program nowhere: players may have it", "[Game]\nProgram = skyforge-game\n", sound, Warning, 2,
         "[Game] Program skyforge-game is not in the search path, PATH, on this machine: players need it there"},
        {"compiled-in program nowhere", "", [&] {
             sound();
             // Hides the quake3.exe that SetUp provided. The next round's TearDown puts the real
             // PATH back.
             wxSetEnv("PATH", "/nonexistent");
         },
         Warning, 0, "[Game] Program quake3.exe is not in the search path, PATH,"},
        {"plain program on the search path", "[Game]\nProgram = skyforge-game\n",
         [&] {
             sound();
             WriteProgram(m_installation + "/path/skyforge-game");
         },
         None, 0, nullptr},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.name);
        // gtest has already called SetUp once for this test, so each round first ends the current
        // installation and then starts another. The calls stay paired, and gtest's own TearDown
        // after the test closes the last one.
        TearDown();
        SetUp();
        if (!item.settings.empty())
            WriteFile(m_settings, item.settings);
        item.prepare();
        const SettingsFindings findings = Check();
        // The sentences of all the findings, used in the failure messages: a wrong count alone
        // would not tell which finding was unexpected.
        wxString all;
        for (const SettingsFinding& finding : findings.findings)
            all << Sentence(findings.path, finding) << "\n";
        if (item.kind == None)
        {
            EXPECT_TRUE(findings.findings.empty()) << all.utf8_str();
            continue;
        }
        // An assertion, as findings[0] is read next and an empty list has none. A failure here
        // ends the whole test, so the cases after it are not run; the expectations below let the
        // loop go on.
        ASSERT_EQ(findings.findings.size(), 1U) << all.utf8_str();
        const SettingsFinding& finding = findings.findings[0];
        const wxString sentence = Sentence(findings.path, finding);
        EXPECT_EQ(finding.IsError(), item.kind == Error) << sentence.utf8_str();
        EXPECT_EQ(finding.line, item.line) << sentence.utf8_str();
        // Without a settings file, the finding names none.
        const wxString located = item.settings.empty() ? wxString()
                                 : m_settings + (item.line > 0 ? wxString::Format(" line %d: ", item.line)
                                                               : wxString(": "));
        EXPECT_TRUE(sentence.StartsWith(located)) << sentence.utf8_str();
        // Looks for the words anywhere in the sentence, so a case can quote just the part that
        // matters to it.
        EXPECT_NE(sentence.Find(item.finding), wxNOT_FOUND) << sentence.utf8_str();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The tests are started through this helper and its result is the exit code, in place of
    // gtest's ready-made main.
    return RunTestsWithTheToolkit(argc, argv);
}
