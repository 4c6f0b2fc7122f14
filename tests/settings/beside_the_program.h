// What the settings test and the check's test both need: a settings file
// beside the test program, an installation to run in, the file texts that
// are hard to write by hand, and the toolkit initialised around the tests.
#pragma once

#include "platform/platform.h"

#include <gtest/gtest.h>

#include <string>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <stdlib.h>

// `text` (ASCII) as UTF-16 in either byte order, with or without the byte
// order mark Notepad writes.
inline std::string Utf16(const std::string& text, bool bigEndian, bool byteOrderMark)
{
    std::string bytes = byteOrderMark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char character : text)
    {
        bytes += bigEndian ? '\0' : character;
        bytes += bigEndian ? character : '\0';
    }
    return bytes;
}

inline void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFile file(path, wxFile::write);
    ASSERT_TRUE(file.IsOpened()) << path.utf8_str();
    ASSERT_TRUE(file.Write(bytes.data(), bytes.size()));
}

// The test program's own settings file (<test program>.ini beside it) and an
// empty installation as the working directory; both gone afterwards.
class BesideTheProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        m_settings = platform::ExecutablePathWithExtension("ini");
        ASSERT_FALSE(m_settings.empty());
        RemoveSettings();
        char pattern[] = "/tmp/settings-test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_installation = pattern;
        m_previous = wxGetCwd();
        ASSERT_TRUE(wxSetWorkingDirectory(m_installation));
        ASSERT_TRUE(wxMkdir("vostrelan"));
    }

    void TearDown() override
    {
        RemoveSettings();
        wxSetWorkingDirectory(m_previous);
        wxFileName::Rmdir(m_installation, wxPATH_RMDIR_RECURSIVE);
    }

    void RemoveSettings()
    {
        for (const char* extension : {"", ".txt", ".ini"})
        {
            if (wxFileExists(m_settings + extension))
                wxRemoveFile(m_settings + extension);
        }
    }

    wxString m_settings;
    wxString m_installation;
    wxString m_previous;
};

// The tests' main: the toolkit (string conversions, the file reader, the
// log) initialised around them.
inline int RunTestsWithTheToolkit(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 2;
    return RUN_ALL_TESTS();
}
