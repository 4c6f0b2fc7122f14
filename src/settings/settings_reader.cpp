#include "settings/settings_reader.h"

#include "common/captured_log.h"

#include <algorithm>
#include <map>
#include <memory>

#include <wx/debug.h>
#include <wx/fileconf.h>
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

// Where each section first stands in the text and each key last (a key
// given twice has the later value), by name ignoring case: the reader keeps
// no lines, so the text is scanned line by line as the reader takes it (a
// comment from ';' or '#', a section in brackets, a key before '='). Keys
// before any section stand in the section "".
class LineIndex
{
public:
    explicit LineIndex(const std::string& text)
    {
        wxString section;
        int line = 0;
        for (std::size_t start = 0; start <= text.size(); ++line)
        {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            wxString content = wxString::FromUTF8(text.data() + start, end - start);
            start = end + 1;
            content.Trim(true).Trim(false);
            if (content.empty() || content[0] == ';' || content[0] == '#')
                continue;
            if (content[0] == '[')
            {
                section = content.Mid(1).BeforeFirst(']').Trim(true).Trim(false).Lower();
                m_lines.emplace(section, line + 1);
            }
            else if (content.Find('=') != wxNOT_FOUND)
                m_lines[section + "/" + content.BeforeFirst('=').Trim(true).Lower()] = line + 1;
        }
    }

    // The line, counted from 1, or 0 when the scan did not find it.
    int Section(const wxString& section) const { return Find(section.Lower()); }
    int Key(const wxString& section, const wxString& name) const
    {
        return Find(section.Lower() + "/" + name.Lower());
    }

private:
    int Find(const wxString& name) const
    {
        const auto found = m_lines.find(name);
        return found == m_lines.end() ? 0 : found->second;
    }

    std::map<wxString, int> m_lines;
};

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

// The file's line of each line the toolkit's reader numbers, in order: it
// drops empty lines (and ends a line at "\r", "\n" or "\r\n"), so its
// numbers fall behind the file's at the first blank line.
std::vector<int> LinesTheReaderNumbers(const std::string& text)
{
    std::vector<int> lines;
    int line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
    {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r')
            continue;
        if (i > start)
            lines.push_back(line);
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
        if (i < text.size() && text[i] == '\n')
            ++line;
        start = i + 1;
    }
    return lines;
}

// A complaint of the toolkit's reader as a finding on the file's own line,
// `lines` being LinesTheReaderNumbers: "line 5: '=' expected", "unexpected
// character x at line 5". A key given twice is said as the file's mistake.
SettingsFinding AsFinding(wxString complaint, const std::vector<int>& lines)
{
    const auto fileLine = [&lines](unsigned long counted) {
        return counted >= 1 && counted <= lines.size() ? lines[counted - 1] : 0;
    };
    // The reader names the file it read from, here none.
    complaint.Replace("file '', ", "");
    complaint.Replace("file '': ", "");
    if (complaint.EndsWith("."))
        complaint.RemoveLast();
    unsigned long counted = 0;
    SettingsFinding finding;
    if (complaint.StartsWith("line ") && complaint.Mid(5).BeforeFirst(':').ToULong(&counted))
    {
        finding.line = fileLine(counted);
        complaint = complaint.AfterFirst(':').Trim(false);
    }
    else if (complaint.Contains(" at line ") && complaint.AfterLast(' ').ToULong(&counted))
    {
        finding.line = fileLine(counted);
        complaint = complaint.BeforeLast(' ').BeforeLast(' ').BeforeLast(' ');
    }
    finding.problem = complaint;
    // wxFileConfig::Parse (wxWidgets 3.2.2) numbers the first of two equal
    // keys from 0: "key 'a' was first found at line 1" means its line 2.
    const wxString firstFound = "' was first found at line ";
    unsigned long first = 0;
    if (complaint.StartsWith("key '") && complaint.Contains(firstFound) && complaint.AfterLast(' ').ToULong(&first))
    {
        finding.name = complaint.Mid(5).BeforeLast('\'');
        finding.problem = "is given a second time (the first is on line " +
                          wxString::Format("%d", fileLine(first + 1)) +
                          "; names match in any case, Title[pt_br] being Title[pt_BR]): remove one of the two";
    }
    return finding;
}

// The toolkit's reader over `text`; what it complained of while reading (a
// line without '=', a key given twice, text after a section's name) goes to
// `complaints`.
std::unique_ptr<wxFileConfig> ReadConfig(const std::string& text, std::vector<SettingsFinding>& complaints)
{
    const std::string escaped = EscapedForTheReader(text);
    wxMemoryInputStream stream(escaped.data(), escaped.size());
    const CapturedLog log;
    // A section that comes back later in the file trips an assertion about
    // the reader's bookkeeping for writing the file back, which never
    // happens here; its keys are read together with the earlier ones, as in
    // a release of the toolkit without assertions.
    const wxAssertHandler_t assertions = wxSetAssertHandler(nullptr);
    auto config = std::make_unique<wxFileConfig>(stream, ExactUtf8(escaped.size()));
    wxSetAssertHandler(assertions);
    config->SetExpandEnvVars(false);
    // The reader complains of the file from its top, and a complaint that
    // names no line ("entry 'a' appears more than once") follows the one
    // about the same line.
    const std::vector<int> lines = LinesTheReaderNumbers(text);
    int line = 0;
    for (const wxString& complaint : log.Messages())
    {
        // The key given twice says it all.
        if (complaint.Contains("' appears more than once in group '"))
            continue;
        SettingsFinding finding = AsFinding(complaint, lines);
        if (finding.line == 0)
            finding.line = line;
        line = finding.line;
        complaints.push_back(finding);
    }
    return config;
}

// Every section and entry under the reader's current path `path` ("" at
// the top), depth first.
void Collect(wxFileConfig& config, const wxString& path, const LineIndex& lines, SettingsText& read)
{
    for (const wxString& name : NamesHere(config, &wxFileConfig::GetFirstEntry, &wxFileConfig::GetNextEntry))
    {
        wxString value;
        config.Read(name, &value);
        read.entries.push_back({path, name, value.Trim(true), lines.Key(path, name)});
    }
    for (const wxString& group : NamesHere(config, &wxFileConfig::GetFirstGroup, &wxFileConfig::GetNextGroup))
    {
        const wxString section = path.empty() ? group : path + "/" + group;
        read.sections.push_back({section, lines.Section(section)});
        config.SetPath("/" + section);
        Collect(config, section, lines, read);
        config.SetPath("/" + path);
    }
}

template <typename Item>
void InTheFilesOrder(std::vector<Item>& items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& one, const Item& other) { return one.line < other.line; });
}

} // namespace

SettingsText ReadSettingsText(const std::string& text)
{
    SettingsText read;
    const std::unique_ptr<wxFileConfig> config = ReadConfig(text, read.complaints);
    {
        // The reader takes a '/' in a key's name for a path: it warns of a
        // name such as Title[a/../../b] as it reads the value. No name with
        // a '/' is a key of these settings, and the review names the key
        // (escaped) in its own finding; the warning, in the log, would show
        // the name raw, in a dialog that waits for an answer.
        const CapturedLog pathWarnings;
        Collect(*config, wxString(), LineIndex(text), read);
    }
    InTheFilesOrder(read.sections);
    InTheFilesOrder(read.entries);
    return read;
}
