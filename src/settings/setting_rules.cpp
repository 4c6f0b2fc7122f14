#include "settings/setting_rules.h"

#include "common/windows_arguments.h"
#include "platform/platform.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"

#include <optional>
#include <vector>

namespace setting_rules
{

namespace
{

bool IsAsciiLetterOrDigit(wxUniChar character)
{
    const wxUniChar::value_type value = character.GetValue();
    return (value >= 'A' && value <= 'Z') || (value >= 'a' && value <= 'z') || (value >= '0' && value <= '9');
}

bool IsAsciiDigit(wxUniChar character)
{
    return character.GetValue() >= '0' && character.GetValue() <= '9';
}

// Control characters, and the invisible ones that change how the rest of a
// line is shown or hide text in it: line and paragraph separators, the soft
// hyphen, direction marks, overrides and isolates (U+061C and U+200E/F
// beside U+202A-U+202E and U+2066-U+2069), zero-width marks, the Mongolian
// vowel separator, the interlinear annotation marks, the byte order mark and
// the tag characters, which spell hidden text in plain letters.
bool IsUnprintable(char32_t value)
{
    return value < 0x20 || (value >= 0x7F && value <= 0x9F) || value == 0xAD || value == 0x61C || value == 0x180E ||
           (value >= 0x200B && value <= 0x200F) || (value >= 0x2028 && value <= 0x202E) ||
           (value >= 0x2060 && value <= 0x206F) || value == 0xFEFF || (value >= 0xFFF9 && value <= 0xFFFB) ||
           (value >= 0xE0000 && value <= 0xE007F);
}

// The code point that begins at `text[index]`, with `index` moved past it.
// Where wxString holds UTF-16 (Windows), a character beyond U+FFFF such as a
// tag character is two units, which alone would each look harmless.
char32_t NextCodePoint(const wxString& text, std::size_t& index)
{
    const char32_t unit = text[index++].GetValue();
    if (unit < 0xD800 || unit > 0xDBFF || index == text.length())
        return unit;
    const char32_t low = text[index].GetValue();
    if (low < 0xDC00 || low > 0xDFFF)
        return unit;
    ++index;
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

std::optional<char32_t> FirstUnprintable(const wxString& text)
{
    for (std::size_t index = 0; index < text.length();)
    {
        if (const char32_t value = NextCodePoint(text, index); IsUnprintable(value))
            return value;
    }
    return std::nullopt;
}

wxString DescribedUnprintable(char32_t value)
{
    return wxString::Format("a control character (U+%04X)", static_cast<unsigned>(value));
}

wxString Described(wxUniChar character)
{
    if (IsUnprintable(character.GetValue()))
        return DescribedUnprintable(character.GetValue());
    return "'" + wxString(character) + "'";
}

// Empty, too long or unprintable: what every kind of value is checked for
// first.
wxString CheckPrintable(const wxString& value, std::size_t maxLength)
{
    if (value.empty())
        return "is empty: write a value, or remove the line to keep the compiled-in one";
    if (value.length() > maxLength)
        return wxString::Format("is longer than %zu characters: shorten it", maxLength);
    if (const std::optional<char32_t> unprintable = FirstUnprintable(value))
        return "contains " + DescribedUnprintable(*unprintable) + ": remove it";
    return wxString();
}

bool IsDeviceName(const wxString& name)
{
    // Windows reserves these whatever follows the first dot, and ignores
    // blanks before it.
    wxString base = name.BeforeFirst('.');
    base.Trim(true);
    base.MakeUpper();
    static const char* const devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* device : devices)
    {
        if (base == device)
            return true;
    }
    if (base.length() == 4 && (base.StartsWith("COM") || base.StartsWith("LPT")))
    {
        // COM0 to COM9, and the superscript digits Windows counts as well.
        const wxUniChar::value_type digit = base[3].GetValue();
        return (digit >= '0' && digit <= '9') || digit == 0xB9 || digit == 0xB2 || digit == 0xB3;
    }
    return false;
}

// Where a comment-like part begins: a blank, then ';' or '#', then a blank
// or the value's end (its trailing blanks were dropped). wxNOT_FOUND if none.
int CommentStart(const wxString& value)
{
    for (std::size_t i = 0; i + 1 < value.length(); ++i)
    {
        if (value[i] != ' ' || (value[i + 1] != ';' && value[i + 1] != '#'))
            continue;
        if (i + 2 == value.length() || value[i + 2] == ' ')
            return static_cast<int>(i);
    }
    return wxNOT_FOUND;
}

} // namespace

bool HasFolder(const wxString& value)
{
    return value.Find('\\') != wxNOT_FOUND || value.Find('/') != wxNOT_FOUND;
}

wxString CheckNoComment(const wxString& value)
{
    const wxString comment = CommentLikePart(value);
    if (comment.empty())
        return wxString();
    return "ends with \"" + comment + "\", which the file keeps as part of the value: a comment goes on a line of its own";
}

wxString CheckNotQuoted(const wxString& value)
{
    if (value.length() < 2 || (value[0] != '"' && value[0] != '\'') || value.Last() != value[0])
        return wxString();
    return "is in quotes, which would become part of it: write it without the quotes";
}

wxString CommentLikePart(const wxString& value)
{
    const int start = CommentStart(value);
    return start == wxNOT_FOUND ? wxString() : value.Mid(static_cast<std::size_t>(start) + 1);
}

wxString WithControlCharactersShown(const wxString& text)
{
    wxString shown;
    for (std::size_t index = 0; index < text.length();)
    {
        const std::size_t start = index;
        if (const char32_t value = NextCodePoint(text, index); IsUnprintable(value))
            shown << wxString::Format("<U+%04X>", static_cast<unsigned>(value));
        else
            shown << text.Mid(start, index - start);
    }
    return shown;
}

wxString CheckPlainName(const wxString& value)
{
    if (const wxString reason = CheckPrintable(value, NAME_MAX_LENGTH); !reason.empty())
        return reason;
    for (const wxUniChar character : value)
    {
        if (wxString("<>:\"/\\|?*").Find(character) != wxNOT_FOUND)
            return "contains " + Described(character) + ", which Windows does not allow in a name: remove it";
    }
    if (value.Contains(".."))
        return "contains \"..\": write a name without it";
    if (value.Last() == '.' || value.Last() == ' ')
        return "ends with a dot or a blank, which Windows drops: remove it";
    if (IsDeviceName(value))
        return "is a device name on Windows: choose another name";
    return wxString();
}

wxString CheckFileInModDirectory(const wxString& value)
{
    if (const wxString reason = CheckPrintable(value, NAME_MAX_LENGTH); !reason.empty())
        return reason;
    if (HasFolder(value))
        return "names a folder: write only a file name in the mod directory, no folders";
    return CheckPlainName(value);
}

wxString CheckModDirectory(const wxString& value)
{
    if (const wxString reason = CheckPrintable(value, NAME_MAX_LENGTH); !reason.empty())
        return reason;
    if (HasFolder(value))
        return "names a folder: write only a directory name in the installation, no folders";
    if (const wxString reason = CheckPlainName(value); !reason.empty())
        return reason;
    if (value.Contains(" ") || value.Contains("'"))
        return "contains a blank or a quote, which would split the game's fs_game argument: rename the directory "
               "without them";
    return wxString();
}

wxString CheckGameProgram(const wxString& value)
{
    if (const wxString reason = CheckPrintable(value, GAME_PROGRAM_MAX_LENGTH); !reason.empty())
        return reason;
    if (value[0] == '\\' || value[0] == '/' || (value.length() > 1 && value[1] == ':'))
        return "is not relative to the installation: write its path from the installation's directory, such as "
               "bin\\game.exe";
    if (value.Contains(" ") || value.Contains("'"))
        return "contains a blank or a quote, which would split the command line: rename the program or its folder "
               "without them";
    wxString written = value;
    written.Replace("/", "\\");
    // ".\" is the installation itself, where the path begins anyway.
    wxString rest;
    if (!written.StartsWith(".\\", &rest))
        rest = written;
    while (!rest.empty())
    {
        wxString after;
        const wxString part = rest.BeforeFirst('\\', &after);
        rest = after;
        const wxString reason = CheckPlainName(part);
        if (!reason.empty())
            return "has a part \"" + part + "\" that " + reason;
    }
    if (value.Last() == '\\' || value.Last() == '/')
        return "ends with a separator, not with a program: write the program's name after it";
    return wxString();
}

wxString CheckGameArguments(const wxString& value)
{
    // The command line's own limit is the launcher's buffer, checked with the
    // program; this only keeps the length sane before that.
    return CheckPrintable(value, COMMAND_LINE_CAPACITY - 1);
}

wxString CheckArgumentQuotes(const wxString& value)
{
    bool balanced = true;
    SplitLikeTheWindowsRuntime(value, balanced);
    if (balanced)
        return wxString();
    return "have a '\"' that nothing closes, which would merge the arguments after it into one: "
           "close it or remove it";
}

wxString CheckFsGame(const wxString& arguments, const wxString& modDirectory)
{
    bool balanced = true;
    const std::vector<wxString> parts = SplitLikeTheWindowsRuntime(arguments, balanced);
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        if (parts[i].CmpNoCase("fs_game") != 0)
            continue;
        if (i + 1 == parts.size())
            return "end with fs_game and no directory: write fs_game " + modDirectory;
        if (parts[i + 1] != modDirectory)
            return "name fs_game " + parts[i + 1] + ", but the mod directory is " + modDirectory +
                   ": write fs_game " + modDirectory + " (or leave Arguments out to follow ModDirectory)";
    }
    return wxString();
}

wxString CheckLoadsTheMod(const wxString& arguments, const wxString& modDirectory)
{
    bool balanced = true;
    for (const wxString& part : SplitLikeTheWindowsRuntime(arguments, balanced))
    {
        if (part.CmpNoCase("fs_game") == 0)
            return wxString();
    }
    return "give no fs_game, so the game starts without the mod: add +set fs_game " + modDirectory;
}

wxString CheckCommandLineLength(const wxString& commandLine, std::size_t capacity)
{
    const std::size_t bytes = commandLine.utf8_str().length();
    if (bytes < capacity)
        return wxString();
    return wxString::Format("make a game command line of %zu bytes; at most %zu fit: shorten the arguments", bytes,
                            capacity - 1);
}

wxString CheckWait(const wxString& value, unsigned long& milliseconds)
{
    if (value.empty())
        return "is empty: write a number of milliseconds, such as 10000";
    const wxString notANumber = wxString::Format(
        "is not a whole number of milliseconds from 0 to %lu: write digits only, such as 10000", WAIT_MAX_MILLISECONDS);
    // Five digits at most: the sum below stays far from any overflow.
    if (value.length() > 5)
        return notANumber;
    unsigned long number = 0;
    for (const wxUniChar character : value)
    {
        if (!IsAsciiDigit(character))
            return notANumber;
        number = number * 10 + (character.GetValue() - '0');
    }
    if (number > WAIT_MAX_MILLISECONDS)
        return wxString::Format("is more than %lu milliseconds: write at most %lu", WAIT_MAX_MILLISECONDS,
                                WAIT_MAX_MILLISECONDS);
    milliseconds = number;
    return wxString();
}

wxString CheckText(const wxString& value, std::size_t maxLength)
{
    if (const wxString reason = CheckPrintable(value, maxLength); !reason.empty())
        return reason;
    if (value.Strip(wxString::both).empty())
        return "is blank: write a text";
    return wxString();
}

wxString CheckLabel(const wxString& value, std::size_t maxLength)
{
    if (const wxString reason = CheckText(value, maxLength); !reason.empty())
        return reason;
    int accessKeys = 0;
    for (std::size_t i = 0; i < value.length(); ++i)
    {
        if (value[i] != '&')
            continue;
        if (i + 1 == value.length())
            return "ends with a single '&' (write \"&&\" for an ampersand)";
        if (value[i + 1] == '&')
        {
            ++i;
            continue;
        }
        if (value[i + 1] == ' ')
            return "has '&' before a blank (write \"&&\" for an ampersand)";
        ++accessKeys;
    }
    if (accessKeys > 1)
        return "marks more than one access key with '&' (write \"&&\" for an ampersand)";
    return wxString();
}

wxString CheckWebPage(const wxString& value)
{
    if (const wxString reason = CheckPrintable(value, WEB_PAGE_MAX_LENGTH); !reason.empty())
        return reason;
    wxString rest;
    if (!value.StartsWith("http://", &rest) && !value.StartsWith("https://", &rest))
        return "does not begin with http:// or https://: write the page's whole address";
    wxString path;
    const wxString host = rest.BeforeFirst('/', &path);
    if (!IsPlainWebHost(host))
        return "has no plain host name (letters, digits, dots and hyphens, and an optional :port): write one such as "
               "example.org";
    bool afterPath = false;
    for (const wxUniChar character : path)
    {
        afterPath = afterPath || character == '?' || character == '#';
        if (IsAsciiLetterOrDigit(character) || wxString("-._~/").Find(character) != wxNOT_FOUND)
            continue;
        if (afterPath && wxString(WEB_PAGE_QUERY_CHARACTERS).Find(character) != wxNOT_FOUND)
            continue;
        if (afterPath)
            return "has " + Described(character) + " in its query or anchor; only the letters A to Z and a to z, digits and - . _ ~ / " +
                   WEB_PAGE_QUERY_CHARACTERS + " may be there";
        return "has " + Described(character) +
               " in its path; only the letters A to Z and a to z, digits and - . _ ~ / may be there (then ? or # and a "
               "query or anchor): give a page whose address needs no other";
    }
    return wxString();
}

bool IsPlainWebHost(const wxString& host)
{
    wxString port;
    const wxString name = host.BeforeFirst(':', &port);
    if (name.empty() || !IsAsciiLetterOrDigit(name[0]) || !IsAsciiLetterOrDigit(name.Last()))
        return false;
    for (const wxUniChar character : name)
    {
        if (!IsAsciiLetterOrDigit(character) && character != '.' && character != '-')
            return false;
    }
    if (host.Find(':') == wxNOT_FOUND)
        return true;
    if (port.empty())
        return false;
    for (const wxUniChar character : port)
    {
        if (!IsAsciiDigit(character))
            return false;
    }
    return true;
}

wxString CheckSetting(const SettingKey& key, const wxString& value)
{
    unsigned long milliseconds = 0;
    switch (key.kind)
    {
    case SettingKind::Program:
        return CheckGameProgram(value);
    case SettingKind::Arguments:
        return CheckGameArguments(value);
    case SettingKind::ModDirectory:
        return CheckModDirectory(value);
    case SettingKind::Milliseconds:
        return CheckWait(value, milliseconds);
    case SettingKind::Picture:
    case SettingKind::Icon:
    case SettingKind::Marker:
        return CheckFileInModDirectory(value);
    case SettingKind::Text:
        return CheckText(value, key.maxLength);
    case SettingKind::Label:
        return CheckLabel(value, key.maxLength);
    case SettingKind::Page:
        return CheckWebPage(value);
    }
    return "has a kind of value the front end does not know";
}

wxString TakeSetting(const SettingKey& key, const wxString& value, Settings& settings)
{
    if (key.kind == SettingKind::Milliseconds)
        return CheckWait(value, settings.waitMilliseconds);
    const wxString reason = CheckSetting(key, value);
    if (reason.empty())
        settings.*key.member = value;
    return reason;
}

} // namespace setting_rules
