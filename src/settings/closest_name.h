#pragma once

#include <vector>

#include <wx/string.h>

// The known name closest to `written`, ignoring case, when it is close
// enough to be a slip of the keyboard (a letter missing, extra, wrong or two
// swapped, at most two such slips and fewer than a third of the name);
// otherwise an empty string.
wxString ClosestName(const wxString& written, const std::vector<wxString>& known);
