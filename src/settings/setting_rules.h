#pragma once

#include <cstddef>

#include <wx/string.h>

struct Settings;
struct SettingKey;

// What a settings file may set, value by value. Each check returns an empty
// string for a value the front end can use safely, or else what is wrong
// with it, in words for the mod maker who wrote it. Values arrive as the
// file holds them, blanks at either end already dropped.
namespace setting_rules
{

// Longest values, in characters: what the window can show, what a path in
// an installation needs, and far below anything that could strain a buffer.
inline constexpr std::size_t NAME_MAX_LENGTH = 100;
inline constexpr std::size_t GAME_PROGRAM_MAX_LENGTH = 200;
inline constexpr std::size_t TITLE_MAX_LENGTH = 80;
inline constexpr std::size_t BUTTON_LABEL_MAX_LENGTH = 24;
inline constexpr std::size_t CHECK_BOX_LABEL_MAX_LENGTH = 64;
inline constexpr std::size_t WEB_PAGE_MAX_LENGTH = 200;
inline constexpr unsigned long WAIT_MAX_MILLISECONDS = 60000;

// Values the file's reader keeps whole but a mod maker rarely means: a
// comment after the value (a blank, ';' or '#', then a blank or the value's
// end), and quotes around the whole value. Arguments are exempt from both
// (the game may read them); the other keys are refused with these.
wxString CheckNoComment(const wxString& value);
wxString CheckNotQuoted(const wxString& value);

// The comment-like part of `value` (" ; ..." or " # ..."), or an empty
// string: Arguments pass it to the game, so it is only worth a warning.
wxString CommentLikePart(const wxString& value);

// `text` with each control or invisible character (as CheckText refuses
// them) written as <U+XXXX>: every line the check reports and a start's
// refusal go through it whole, paths, names and complaints alike, since a
// terminal or a message window shows them, where an escape sequence could
// rewrite what the mod maker sees.
wxString WithControlCharactersShown(const wxString& text);

// One file or directory name that Windows accepts as it is: no separator,
// no "..", none of the characters Windows refuses, no trailing dot or
// blank, no device name (CON, NUL, COM1, LPT1, ... with any extension).
wxString CheckPlainName(const wxString& value);

// Whether a folder stands in front of a name: a separator, either way.
bool HasFolder(const wxString& value);

// The picture or the marker: a plain name of a file in the mod directory,
// with no folder in front.
wxString CheckFileInModDirectory(const wxString& value);

// The mod directory also goes into the game's command line as one argument
// (fs_game), so it may not hold blanks or quotes either; it lies in the
// installation itself, with no folder in front.
wxString CheckModDirectory(const wxString& value);

// A program inside the installation: plain names joined by '\' (or '/'),
// nothing absolute, no drive, no "..", no blanks (the command line would
// split it). A leading ".\" (or "./") names the installation itself and is
// kept as written: the program counts as one named with a folder, looked for
// in the installation only, and the game gets its name as the file gave it.
wxString CheckGameProgram(const wxString& value);

// Passed to the game as they are, without a command interpreter: printable
// characters. The whole command line's length is checked with the program.
wxString CheckGameArguments(const wxString& value);

// Quotes in the arguments, read as the game's runtime reads its command line
// on Windows: an unbalanced '"' would merge the rest into one argument.
wxString CheckArgumentQuotes(const wxString& value);

// Every "fs_game" in the arguments must name `modDirectory`, the directory
// the front end itself works in; else the game would load another mod than
// the splash belongs to.
wxString CheckFsGame(const wxString& arguments, const wxString& modDirectory);

// Arguments without any "fs_game" start the game without the mod the
// splash belongs to: worth a warning, with what to add.
wxString CheckLoadsTheMod(const wxString& arguments, const wxString& modDirectory);

// The command line's bytes (UTF-8) must leave room for the terminator in
// the launcher's buffer of `capacity` bytes. Says what the program and its
// arguments "make".
wxString CheckCommandLineLength(const wxString& commandLine, std::size_t capacity);

// Whole milliseconds from 0 to WAIT_MAX_MILLISECONDS, digits only; the
// value read goes to `milliseconds`.
wxString CheckWait(const wxString& value, unsigned long& milliseconds);

// The window's title: printable, at most `maxLength` characters. '&' is
// shown as it is.
wxString CheckText(const wxString& value, std::size_t maxLength);

// A control's label: as CheckText, and with '&' as the toolkit reads it: one
// '&' marks the next character as the access key (at most one such mark,
// and not before a blank or at the end); "&&" is an ampersand.
wxString CheckLabel(const wxString& value, std::size_t maxLength);

// What a page's query and anchor may hold besides a path's characters. '%'
// is not among them: the Windows interpreter expands %NAME% even inside
// quotes.
inline constexpr char WEB_PAGE_QUERY_CHARACTERS[] = "?=&#+,";

// http:// or https://, a plain host (IsPlainWebHost), a path of letters,
// digits and - . _ ~ / only, then perhaps a query or an anchor (from the first
// '?' or '#') that may also hold WEB_PAGE_QUERY_CHARACTERS: the address goes
// through the platform's command interpreter, which is given it so that none
// of these can end the command or start another.
wxString CheckWebPage(const wxString& value);

// Letters, digits, dots and hyphens, beginning and ending with a letter or
// digit, optionally followed by :port. The same rule as the build option
// FRONTEND_WEB_HOST in CMakeLists.txt; a unit test holds the two to each
// other.
bool IsPlainWebHost(const wxString& host);

// The rule of `key`'s kind for `value` (the comment and quote checks
// aside, which the review applies first).
wxString CheckSetting(const SettingKey& key, const wxString& value);

// Takes `value` into `settings` when the rule of `key`'s kind accepts it;
// else leaves `settings` alone and says why not.
wxString TakeSetting(const SettingKey& key, const wxString& value, Settings& settings);

} // namespace setting_rules
