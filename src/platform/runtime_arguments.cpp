/*
 * Splits one command line into its arguments in a single pass, treating spaces and tabs as
 * separators, double quotes as grouping, and backslashes as special only in front of a quote.
 * Backslashes are counted rather than copied at once, because their meaning depends on the
 * character that follows the run. Each finished argument goes into the returned list, and the
 * caller learns through `balanced` whether the last quoted stretch was closed.
 */
#include "platform/platform.h"

namespace platform
{

// The previous value of `balanced` is ignored and overwritten on return. Empty or blank input
// gives an empty list and counts as balanced. With an unclosed quote the rest of the text still
// comes back as one argument: `"a b` gives `a b`, with `balanced` false.
std::vector<wxString> SplitLikeTheWindowsRuntime(const wxString& arguments, bool& balanced)
{
    std::vector<wxString> parts;
    wxString current;
    bool inQuotes = false;
    // Remembers that a quote was seen in the current argument, so that `""` yields an empty
    // argument instead of vanishing.
    bool started = false;
    std::size_t backslashes = 0;
    for (const wxUniChar character : arguments)
    {
        if (character == '\\')
        {
            // Nothing is written yet: the run is halved if a quote follows and kept whole
            // otherwise.
            ++backslashes;
            continue;
        }
        if (character == '"')
        {
            // Before a quote each pair of backslashes stands for one. An odd one left over makes
            // the quote literal, while an even count lets the quote open or close a quoted
            // stretch. Three backslashes and a quote give one backslash and a literal quote (3 / 2
            // = 1, 3 % 2 = 1); two and a quote give one backslash and flip `inQuotes`.
            current += wxString(backslashes / 2, '\\');
            if (backslashes % 2 == 1)
                current += '"';
            else
                inQuotes = !inQuotes;
            backslashes = 0;
            started = true;
            continue;
        }
        current += wxString(backslashes, '\\');
        backslashes = 0;
        if ((character == ' ' || character == '\t') && !inQuotes)
        {
            // A run of several separators, or separators at the start, must not produce empty
            // arguments, so only an argument with text or a quote in it is stored.
            if (started || !current.empty())
                parts.push_back(current);
            current.clear();
            started = false;
            continue;
        }
        current += character;
    }
    // The loop writes pending backslashes only when another character arrives, so a run at the
    // very end is added here. The last argument likewise has no separator after it to store it.
    current += wxString(backslashes, '\\');
    if (started || !current.empty())
        parts.push_back(current);
    balanced = !inQuotes;
    return parts;
}

} // namespace platform
