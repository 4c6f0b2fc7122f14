// The mod maker's check, in-process: the settings file's every finding as a
// sentence of its own, and the picture and a program in a folder as a start
// would meet them.
#include "app/settings_check.h"
#include "beside_the_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace
{

// The check of the settings file beside the program, as --check makes it.
SettingsFindings Check()
{
    return CheckSettingsForMakers(ReviewSettings(ReadSettingsFile()));
}

// A 24-bit BMP of 2 by 2 pixels, every row padded to four bytes.
std::string SmallPicture()
{
    std::string bytes = "BM";
    const auto put = [&bytes](unsigned value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(14 + 40 + 16, 4);
    put(0, 4);
    put(14 + 40, 4);
    put(40, 4);
    put(2, 4);
    put(2, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(16, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    bytes += std::string(16, '\x7f');
    return bytes;
}

TEST_F(BesideTheProgram, ANameWhoseExtensionWindowsHidIsNamedAsOneError)
{
    const wxString name = wxFileName(m_settings).GetFullName();
    for (const char* extension : {".txt", ".ini"})
    {
        WriteFile(m_settings + extension, "[Splash]\nTitle = Burgfest\n");
        const SettingsFindings findings = Check();
        EXPECT_EQ(findings.errors, (std::vector<wxString>{m_settings + extension +
                                                          ": Windows hid the extension: rename it to " + name + "."}));
        wxRemoveFile(m_settings + extension);
    }
}

// The size bound as the check reports it (a start's side:
// tests/settings/settings_test.cpp).
TEST_F(BesideTheProgram, TheCheckNamesAFileAByteOverTheSizeBound)
{
    WriteFile("vostrelan/yorvex1.bmp", SmallPicture());
    const std::string head = "[Splash]\nTitle = Largest\n; ";
    for (const std::size_t size : {std::size_t{65536}, std::size_t{65537}})
    {
        SCOPED_TRACE(size);
        WriteFile(m_settings, head + std::string(size - head.size() - 1, 'x') + "\n");
        const SettingsFindings findings = Check();
        if (size > 65536)
            EXPECT_EQ(findings.errors, (std::vector<wxString>{m_settings + ": is larger than 65536 bytes."}));
        else
            EXPECT_TRUE(findings.errors.empty()) << findings.errors.front().utf8_str();
        wxRemoveFile(m_settings);
    }
}

TEST_F(BesideTheProgram, TheCheckFindsNothingInASoundInstallation)
{
    WriteFile("vostrelan/yorvex1.bmp", SmallPicture());
    const SettingsFindings withoutFile = Check();
    EXPECT_TRUE(withoutFile.errors.empty() && withoutFile.warnings.empty());

    wxMkdir("orken");
    wxMkdir("bin");
    WriteFile("orken/wueste.bmp", SmallPicture());
    WriteFile("bin/mygame.exe", "MZ");
    WriteFile(m_settings, "[Game]\nProgram = .\\bin\\mygame.exe\nModDirectory = orken\n"
                          "Arguments = +set fs_game orken\n[Splash]\nPicture = wueste.bmp\n");
    const SettingsFindings withFile = Check();
    EXPECT_TRUE(withFile.errors.empty()) << withFile.errors.front().utf8_str();
    EXPECT_TRUE(withFile.warnings.empty());
}

TEST_F(BesideTheProgram, TheCheckListsEveryFindingAsASentenceOfItsOwn)
{
    WriteFile("vostrelan/yorvex1.bmp", SmallPicture());
    WriteFile(m_settings, "[Game]\nArguments = +set fs_game vostrelan ; mine\nWaitMilliseconds = 5 ; ms\n"
                          "[Splash]\nTitel = Burgfest\nCheckBox = \"Nie wieder\"\n");
    const SettingsFindings findings = Check();
    const std::vector<wxString> expected = {
        m_settings + ": [Game] WaitMilliseconds ends with \"; ms\", which the file keeps as part of the value: "
                     "a comment goes on a line of its own.",
        m_settings + ": [Splash] CheckBox is in quotes, which would become part of it: write it without the quotes.",
        m_settings + ": [Splash] Titel is no setting of that section; did you mean Title?",
    };
    EXPECT_EQ(findings.errors, expected);
    ASSERT_EQ(findings.warnings.size(), 1U);
    EXPECT_TRUE(findings.warnings[0].StartsWith(m_settings + ": [Game] Arguments end with \"; mine\""));
}

// Pictures and programs as the start would meet them: (case, what the
// installation holds beside the settings, the one error's words).
TEST_F(BesideTheProgram, TheCheckLooksAtThePictureAndAProgramInAFolder)
{
    const struct
    {
        const char* name;
        std::string settings;
        void (*prepare)();
        const char* error; // nullptr: none
    } cases[] = {
        {"missing picture", "", [] {}, "Can't load image from file './vostrelan/yorvex1.bmp': file does not exist."},
        {"damaged picture", "", [] { WriteFile("vostrelan/yorvex1.bmp", SmallPicture().substr(0, 60)); },
         "Can't load image from file './vostrelan/yorvex1.bmp'"},
        {"picture that is a directory", "", [] { wxMkdir("vostrelan/yorvex1.bmp"); },
         "Can't load image from file './vostrelan/yorvex1.bmp'"},
        {"refused picture name: no second finding", "[Splash]\nPicture = gfx\\a.bmp\n", [] {},
         "[Splash] Picture names a folder"},
        {"unreadable file: no finding about the compiled-in picture", Utf16("[Splash]\nTitle=a\n", false, true),
         [] {}, "is UTF-16 text"},
        {"missing program", "[Game]\nProgram = bin\\mygame.exe\n",
         [] { WriteFile("vostrelan/yorvex1.bmp", SmallPicture()); }, "[Game] Program bin\\mygame.exe is not there"},
        {"program that is a directory", "[Game]\nProgram = ./bin\n",
         [] {
             WriteFile("vostrelan/yorvex1.bmp", SmallPicture());
             wxMkdir("bin");
         },
         "[Game] Program ./bin is not a regular file there"},
        {"plain program name: looked for elsewhere too", "[Game]\nProgram = mygame.exe\n",
         [] { WriteFile("vostrelan/yorvex1.bmp", SmallPicture()); }, nullptr},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.name);
        TearDown();
        SetUp();
        if (!item.settings.empty())
            WriteFile(m_settings, item.settings);
        item.prepare();
        const SettingsFindings findings = Check();
        if (item.error == nullptr)
        {
            EXPECT_TRUE(findings.errors.empty()) << findings.errors.front().utf8_str();
            continue;
        }
        ASSERT_EQ(findings.errors.size(), 1U) << findings.errors.back().utf8_str();
        EXPECT_NE(findings.errors[0].Find(item.error), wxNOT_FOUND) << findings.errors[0].utf8_str();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return RunTestsWithTheToolkit(argc, argv);
}
