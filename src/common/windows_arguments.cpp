/*
 * Walks the string once, holding back each run of backslashes until the next character shows
 * whether they count in pairs or as plain text. Blanks end a part only outside quotes, and the
 * state left at the end decides the last part and `balanced`.
 */
#include "common/windows_arguments.h"

#include <iterator>

std::vector<wxString> SplitLikeTheWindowsRuntime(const wxString& arguments, bool& balanced)
{
    std::vector<wxString> parts;
    wxString current;
    bool inQuotes = false;
    bool started = false;
    std::size_t backslashes = 0;
    for (auto position = arguments.begin(); position != arguments.end(); ++position)
    {
        const wxUniChar character = *position;
        if (character == '\\')
        {
            ++backslashes;
            continue;
        }
        if (character == '"')
        {
            // Half the run, rounded down: three backslashes and a quote give one backslash and a
            // quote of the text.
            current += wxString(backslashes / 2, '\\');
            const auto next = std::next(position);
            if (backslashes % 2 == 1)
                current += '"';
            else if (inQuotes && next != arguments.end() && *next == '"')
            {
                // Two quotes inside a quoted part are one quote of the text,
                // and the part goes on.
                current += '"';
                position = next;
            }
            else
                inQuotes = !inQuotes;
            backslashes = 0;
            // Keeps an empty quoted part: "" alone gives an empty argument, while repeated blanks
            // give none.
            started = true;
            continue;
        }
        current += wxString(backslashes, '\\');
        backslashes = 0;
        if ((character == ' ' || character == '\t') && !inQuotes)
        {
            if (started || !current.empty())
                parts.push_back(current);
            current.clear();
            started = false;
            continue;
        }
        current += character;
    }
    // A run at the very end has no quote after it, so it stays whole.
    current += wxString(backslashes, '\\');
    if (started || !current.empty())
        parts.push_back(current);
    balanced = !inQuotes;
    return parts;
}

