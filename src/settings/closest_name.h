#pragma once

#include <vector>

#include <wx/string.h>

// The known name closest to `written`, ignoring case, when it is close
// enough to be a slip of the keyboard (a letter missing, extra, wrong or two
// swapped, at most two such slips and fewer than a third of the name);
// otherwise an empty string.
wxString ClosestName(const wxString& written, const std::vector<wxString>& known);

// Up to `most` of `known`, the closest to `written` first (ignoring case,
// ties by name), however far they are: what a finding offers
// for a file name that is not there.
std::vector<wxString> NearestNames(const wxString& written, const std::vector<wxString>& known, std::size_t most);
