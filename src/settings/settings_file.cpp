#include "settings/settings_file.h"

#include "settings/setting_rules.h"

#include <algorithm>
#include <cstring>
#include <memory>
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
    const wxString reason = rule(value);
    if (reason.empty())
        settings.*field = value;
    return reason;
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
    {"Splash", "ExitButton", Text<Bounded<rules::CheckLabel, rules::BUTTON_LABEL_MAX_LENGTH>, &Settings::exitButtonLabel>},
    {"Splash", "WebPageButton",
     Text<Bounded<rules::CheckLabel, rules::BUTTON_LABEL_MAX_LENGTH>, &Settings::webPageButtonLabel>},
    {"Splash", "CheckBox",
     Text<Bounded<rules::CheckLabel, rules::CHECK_BOX_LABEL_MAX_LENGTH>, &Settings::checkBoxLabel>},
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

// Drops a leading byte order mark (Notepad began its UTF-8 files with one for
// many years); says why the rest is no text the reader may have.
wxString CheckEncoding(std::string& text)
{
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    if (text.find('\0') != std::string::npos)
        return "holds a NUL byte; it is no text file";
    if (wxConvUTF8.ToWChar(nullptr, 0, text.data(), text.size()) == wxCONV_FAILED)
        return "is not UTF-8 text (save it as UTF-8)";
    return wxString();
}

// The toolkit's reader over `text`, with its first complaint in `complaint`.
std::unique_ptr<wxFileConfig> ReadConfig(const std::string& text, wxString& complaint)
{
    const std::string escaped = EscapedForTheReader(text);
    wxMemoryInputStream stream(escaped.data(), escaped.size());
    FirstComplaint complaints;
    // A section that comes back later in the file trips an assertion about
    // the reader's bookkeeping for writing the file back, which never
    // happens here; its keys are read together with the earlier ones, as in
    // a release of the toolkit without assertions.
    const wxAssertHandler_t assertions = wxSetAssertHandler(nullptr);
    auto config = std::make_unique<wxFileConfig>(stream, ExactUtf8(escaped.size()));
    wxSetAssertHandler(assertions);
    config->SetExpandEnvVars(false);
    complaint = complaints.Text();
    return config;
}

// The reader's complaint in the words of the other refusals.
wxString AsRefusal(wxString complaint)
{
    // The reader names the file it read from, here none.
    complaint.Replace("file '', ", "");
    complaint.Replace("file '': ", "");
    // wxFileConfig::Parse (wxWidgets 3.2.2) counts the first of two equal
    // keys from 0 and the second from 1: "line 3: key 'a' was first found at
    // line 1" means line 2.
    unsigned long firstLine = 0;
    const wxString firstFound = "was first found at line ";
    if (complaint.AfterLast(' ').BeforeFirst('.').ToULong(&firstLine) && complaint.Contains(firstFound))
        complaint = complaint.BeforeLast(' ') + " " + wxString::Format("%lu", firstLine + 1);
    if (complaint.EndsWith("."))
        complaint.RemoveLast();
    return complaint;
}

// Takes the keys of `section`, the reader's current path, into `settings`;
// says what is wrong with the first one that cannot be taken.
wxString ReadSection(wxFileConfig& config, const wxString& section, Settings& settings, bool& argumentsGiven)
{
    const std::vector<wxString> inner = GroupsHere(config);
    if (!inner.empty())
        return "[" + section + "/" + inner.front() + "] is no section of these settings";
    for (const wxString& name : EntriesHere(config))
    {
        const Key* key = FindKey(section, name);
        if (key == nullptr)
            return "[" + section + "] " + name + " is no setting of that section";
        wxString value;
        config.Read(name, &value);
        value.Trim(true);
        const wxString reason = key->check(value, settings);
        if (!reason.empty())
            return wxString("[") + key->section + "] " + key->name + " " + reason;
        argumentsGiven = argumentsGiven || std::strcmp(key->name, "Arguments") == 0;
    }
    return wxString();
}

// Takes every key of the file into `settings`; says what is wrong with the
// first one that cannot be taken.
wxString ReadKeys(wxFileConfig& config, Settings& settings)
{
    const std::vector<wxString> outside = EntriesHere(config);
    if (!outside.empty())
        return "\"" + outside.front() + "\" stands before any section ([Game] or [Splash])";

    bool argumentsGiven = false;
    for (const wxString& section : GroupsHere(config))
    {
        if (!IsSection(section))
            return "[" + section + "] is no section of these settings ([Game] or [Splash])";
        config.SetPath("/" + section);
        const wxString reason = ReadSection(config, section, settings, argumentsGiven);
        if (!reason.empty())
            return reason;
        config.SetPath("/");
    }

    if (!argumentsGiven)
        settings.gameArguments = Settings::DefaultArgumentsFor(settings.modDirectory);
    const wxString tooLong = setting_rules::CheckCommandLineLength(settings.CommandLine(), COMMAND_LINE_CAPACITY);
    if (!tooLong.empty())
        return "[Game] Program and Arguments " + tooLong;
    return wxString();
}

} // namespace

SettingsReading RefusedSettings(const wxString& fileName, const wxString& reason)
{
    return {Settings(),
            fileName + ": " + reason + ". The front end starts nothing until the file is mended or removed."};
}

SettingsReading ParseSettings(const std::string& bytes, const wxString& fileName)
{
    std::string text = bytes;
    if (const wxString reason = CheckEncoding(text); !reason.empty())
        return RefusedSettings(fileName, reason);

    wxString complaint;
    const std::unique_ptr<wxFileConfig> config = ReadConfig(text, complaint);
    if (!complaint.empty())
        return RefusedSettings(fileName, AsRefusal(complaint));

    SettingsReading reading;
    if (const wxString reason = ReadKeys(*config, reading.settings); !reason.empty())
        return RefusedSettings(fileName, reason);
    return reading;
}
