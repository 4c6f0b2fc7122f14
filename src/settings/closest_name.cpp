/*
 * Ranks known names by how few typing slips separate them from a written one, ignoring case. Both
 * public functions lower the two names and measure them with the same edit distance, but use the
 * result differently. ClosestName gives a single confident guess or an empty string, while
 * NearestNames sorts the whole list and returns its head however poor the matches are. Both return
 * names in the spelling of the known list, not the lowered one. No state is kept between calls.
 */
#include "settings/closest_name.h"

#include <algorithm>
#include <utility>

namespace
{

// The limit belongs to ClosestName alone, which uses it both to skip pairs early and to bound the
// accepted distance. NearestNames has no such limit.
constexpr std::size_t MOST_SLIPS = 2;

// Edits from one to the other, a swap of neighbours counting as one (the
// optimal string alignment distance). Both are short: the caller skips any
// pair whose lengths differ by more than MOST_SLIPS, and the known names are
// a few letters long.
std::size_t Slips(const wxString& from, const wxString& to)
{
    // One row and one column more than there are letters, because row 0 and column 0 stand for the
    // empty beginning of each word. Cell (row, column) holds the slips between the first `row`
    // letters of `from` and the first `column` letters of `to`.
    const std::size_t rows = from.length() + 1;
    const std::size_t columns = to.length() + 1;
    std::vector<std::size_t> distance(rows * columns);
    // The table is one flat vector stored row after row. The lambda returns a reference so that
    // the same call can read a cell and assign to it.
    const auto at = [columns, &distance](std::size_t row, std::size_t column) -> std::size_t& {
        return distance[row * columns + column];
    };
    // Turning a beginning of `from` into nothing takes one deletion per letter, and building a
    // beginning of `to` from nothing takes one insertion per letter. These edges are the starting
    // values for the cells inside, and they also give the answer when either word is empty.
    for (std::size_t row = 0; row < rows; ++row)
        at(row, 0) = row;
    for (std::size_t column = 0; column < columns; ++column)
        at(0, column) = column;
    for (std::size_t row = 1; row < rows; ++row)
    {
        for (std::size_t column = 1; column < columns; ++column)
        {
            // Letter n of a word sits at index n - 1, since row and column 0 mean no letters.
            // Equal letters cost nothing on the diagonal step.
            const std::size_t change = from[row - 1] == to[column - 1] ? 0 : 1;
            // The three choices are to drop a letter of `from`, to add a letter of `to`, or to
            // keep or replace the current one.
            std::size_t best = std::min({at(row - 1, column) + 1, at(row, column - 1) + 1,
                                         at(row - 1, column - 1) + change});
            // The last two letters are the same pair in reverse order, so one swap replaces two
            // changes. For `teh` and `the`, cell (3, 3) takes cell (1, 1), which is 0, plus 1,
            // where single-letter edits alone would need 2. The tests for `row > 1` and `column >
            // 1` must come first, because the indexes are unsigned and `row - 2` would wrap
            // around.
            if (row > 1 && column > 1 && from[row - 1] == to[column - 2] && from[row - 2] == to[column - 1])
                best = std::min(best, at(row - 2, column - 2) + 1);
            // The cells read above lie in earlier rows or further left in this row, so the loops
            // must run in ascending order.
            at(row, column) = best;
        }
    }
    // The last cell covers both words in full. For two empty words it is cell (0, 0), which is 0.
    return at(rows - 1, columns - 1);
}

} // namespace

wxString ClosestName(const wxString& written, const std::vector<wxString>& known)
{
    const wxString lower = written.Lower();
    wxString closest;
    // One above the limit, so the strict comparison below accepts at most MOST_SLIPS slips even
    // for the first candidate.
    std::size_t fewest = MOST_SLIPS + 1;
    for (const wxString& name : known)
    {
        const std::size_t longer = std::max(lower.length(), name.length());
        // Each insertion or deletion changes the length by one, while changes and swaps leave it
        // alone, so the difference in length is the least the distance can be. Skipping here saves
        // building the table for a pair that could not be accepted. Subtracting the smaller length
        // from the larger keeps the unsigned result from wrapping.
        if (longer - std::min(lower.length(), name.length()) > MOST_SLIPS)
            continue;
        const std::size_t slips = Slips(lower, name.Lower());
        // The strict `<` means that the earlier name in `known` wins a tie, so the order of that
        // list matters. The second test asks for fewer slips than a third of the name: one slip
        // needs at least 4 letters (3 < 4) and two need at least 7 (6 < 7), so that short names
        // are not matched to almost anything. `heigth` finds `height`, with one swap and 3 < 6. An
        // exact match costs 0 and cannot be displaced later, and an empty known name is never
        // chosen because 0 < 0 fails.
        if (slips < fewest && slips * 3 < name.length())
        {
            fewest = slips;
            closest = name;
        }
    }
    // Still empty when no name passed both tests, which is how the caller tells that there is no
    // good guess.
    return closest;
}

// Every known name is measured, with no test on length, so the work for each grows with the
// product of the two lengths. Repeated names in `known` are kept and can each take a place in the
// result.
std::vector<wxString> NearestNames(const wxString& written, const std::vector<wxString>& known, std::size_t most)
{
    const wxString lower = written.Lower();
    // The slips come first in the pair because pairs compare by their first member and look at the
    // second only when the first are equal.
    std::vector<std::pair<std::size_t, wxString>> ranked; // slips, name
    for (const wxString& name : known)
        ranked.emplace_back(Slips(lower, name.Lower()), name);
    // Puts the fewest slips first and orders equal counts by name. That comparison uses the names
    // as spelled in `known`, so case does count between ties, and the result does not depend on
    // the order of the input.
    std::sort(ranked.begin(), ranked.end());
    std::vector<wxString> nearest;
    // Stops at whichever ends first: `most` of 0 gives an empty list, and a `most` above the
    // number of known names gives them all.
    for (std::size_t i = 0; i < ranked.size() && i < most; ++i)
        nearest.push_back(ranked[i].second);
    return nearest;
}
