#pragma once

#include <vector>

#include <wx/string.h>

// The game's arguments as the Microsoft C runtime splits a command line
// (msvcrt.dll's parse_cmdline): blanks and tabs part them outside quotes, '"'
// opens and closes a quoted part, and backslashes count only before a quote
// (2n of them give n and a quote that opens or closes, 2n+1 give n and a
// quote of the text); inside a quoted part, two quotes give one quote of the
// text and the part goes on; a single quote is a character like any other.
// `balanced` says whether every quoted part was closed. The settings' check
// judges these arguments, and the game gets exactly these on every
// platform.
std::vector<wxString> SplitLikeTheWindowsRuntime(const wxString& arguments, bool& balanced);
