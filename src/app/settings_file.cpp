#include "app/settings_file.h"

#include "app/game_launcher.h"
#include "app/setting_rules.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/log.h>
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

// Catches what the toolkit's reader complains of while it reads (a line
// without '=', a key given twice, text after a section's name), so that it
// refuses the file instead of going to the log as a second message.
class FirstComplaint : public wxLog
{
public:
    FirstComplaint() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~FirstComplaint() override { wxLog::SetActiveTarget(m_previous); }

    const wxString& Text() const { return m_text; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning && m_text.empty())
            m_text = message;
    }

private:
    wxLog* m_previous;
    wxString m_text;
};

using Check = wxString (*)(const wxString& value, Settings& settings);

struct Key
{
    const char* section;
    const char* name;
    Check check;
};

// A text setting: kept as written once its rule accepts it.
template <wxString (*rule)(const wxString&), wxString Settings::*field>
wxString Text(const wxString& value, Settings& settings)
{
    const wxString problem = rule(value);
    if (problem.empty())
        settings.*field = value;
    return problem;
}

// A rule with its length bound.
template <wxString (*rule)(const wxString&, std::size_t), std::size_t maxLength>
wxString Bounded(const wxString& value)
{
    return rule(value, maxLength);
}

namespace rules = setting_rules;

wxString Wait(const wxString& value, Settings& settings)
{
    return rules::CheckWait(value, settings.waitMilliseconds);
}

const Key KEYS[] = {
    {"Game", "Program", Text<rules::CheckGameProgram, &Settings::gameProgram>},
    {"Game", "Arguments", Text<rules::CheckGameArguments, &Settings::gameArguments>},
    {"Game", "ModDirectory", Text<rules::CheckModDirectory, &Settings::modDirectory>},
    {"Game", "WaitMilliseconds", Wait},
    {"Splash", "Picture", Text<rules::CheckPlainName, &Settings::pictureName>},
    {"Splash", "Marker", Text<rules::CheckPlainName, &Settings::markerName>},
    {"Splash", "Title", Text<Bounded<rules::CheckText, rules::TITLE_MAX_LENGTH>, &Settings::title>},
    {"Splash", "ExitButton", Text<Bounded<rules::CheckLabel, rules::BUTTON_LABEL_MAX_LENGTH>, &Settings::exitLabel>},
    {"Splash", "WebPageButton",
     Text<Bounded<rules::CheckLabel, rules::BUTTON_LABEL_MAX_LENGTH>, &Settings::webPageLabel>},
    {"Splash", "CheckBox",
     Text<Bounded<rules::CheckLabel, rules::CHECKBOX_LABEL_MAX_LENGTH>, &Settings::dontShowAgainLabel>},
    {"Splash", "WebPage", Text<rules::CheckWebPage, &Settings::webPageAddress>},
};

const Key* FindKey(const wxString& section, const wxString& name)
{
    for (const Key& key : KEYS)
    {
        if (section.CmpNoCase(key.section) == 0 && name.CmpNoCase(key.name) == 0)
            return &key;
    }
    return nullptr;
}

bool IsSection(const wxString& name)
{
    return std::any_of(std::begin(KEYS), std::end(KEYS),
                       [&name](const Key& key) { return name.CmpNoCase(key.section) == 0; });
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

} // namespace

SettingsReading RefusedSettings(const wxString& fileName, const wxString& what)
{
    return {Settings::Defaults(),
            fileName + ": " + what + ". The front end starts nothing until the file is mended or removed."};
}

SettingsReading ParseSettings(const std::string& bytes, const wxString& fileName)
{
    std::string text = bytes;
    // Notepad began its UTF-8 files with a byte order mark for many years.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    if (text.find('\0') != std::string::npos)
        return RefusedSettings(fileName, "holds a NUL byte; it is no text file");
    if (wxConvUTF8.ToWChar(nullptr, 0, text.data(), text.size()) == wxCONV_FAILED)
        return RefusedSettings(fileName, "is not UTF-8 text (save it as UTF-8)");

    const std::string escaped = EscapedForTheReader(text);
    wxMemoryInputStream stream(escaped.data(), escaped.size());
    FirstComplaint complaint;
    // A section that comes back later in the file trips an assertion about
    // the reader's bookkeeping for writing the file back, which never
    // happens here; its keys are read together with the earlier ones, as in
    // a release of the toolkit without assertions.
    const wxAssertHandler_t assertions = wxSetAssertHandler(nullptr);
    wxFileConfig config(stream, ExactUtf8(escaped.size()));
    wxSetAssertHandler(assertions);
    config.SetExpandEnvVars(false);
    if (!complaint.Text().empty())
    {
        // The reader names the file it read from, here none.
        wxString what = complaint.Text();
        what.Replace("file '', ", "");
        what.Replace("file '': ", "");
        // wxFileConfig::Parse (wxWidgets 3.2.2) counts the first of two
        // equal keys from 0 and the second from 1: "line 3: key 'a' was
        // first found at line 1" means line 2.
        unsigned long firstLine = 0;
        const wxString firstFound = "was first found at line ";
        if (what.AfterLast(' ').BeforeFirst('.').ToULong(&firstLine) && what.Contains(firstFound))
            what = what.BeforeLast(' ') + " " + wxString::Format("%lu", firstLine + 1);
        if (what.EndsWith("."))
            what.RemoveLast();
        return RefusedSettings(fileName, what);
    }

    const std::vector<wxString> outside = EntriesHere(config);
    if (!outside.empty())
        return RefusedSettings(fileName, "\"" + outside.front() + "\" stands before any section ([Game] or [Splash])");

    SettingsReading reading{Settings::Defaults(), wxString()};
    bool argumentsGiven = false;
    for (const wxString& section : GroupsHere(config))
    {
        if (!IsSection(section))
            return RefusedSettings(fileName, "[" + section + "] is no section of these settings ([Game] or [Splash])");
        config.SetPath("/" + section);
        const std::vector<wxString> inner = GroupsHere(config);
        if (!inner.empty())
            return RefusedSettings(fileName, "[" + section + "/" + inner.front() + "] is no section of these settings");
        for (const wxString& name : EntriesHere(config))
        {
            const Key* key = FindKey(section, name);
            if (key == nullptr)
                return RefusedSettings(fileName, "[" + section + "] " + name + " is no setting of that section");
            wxString value;
            config.Read(name, &value);
            value.Trim(true);
            const wxString problem = key->check(value, reading.settings);
            if (!problem.empty())
                return RefusedSettings(fileName, wxString("[") + key->section + "] " + key->name + " " + problem);
            argumentsGiven = argumentsGiven || std::strcmp(key->name, "Arguments") == 0;
        }
        config.SetPath("/");
    }

    if (!argumentsGiven)
        reading.settings.gameArguments = Settings::DefaultArgumentsFor(reading.settings.modDirectory);
    const wxString tooLong = setting_rules::CheckCommandLineLength(reading.settings.CommandLine(),
                                                                   GameLauncher::COMMAND_LINE_CAPACITY);
    if (!tooLong.empty())
        return RefusedSettings(fileName, "[Game] Program and Arguments " + tooLong);
    return reading;
}
