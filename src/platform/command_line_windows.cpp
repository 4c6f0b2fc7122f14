#include "platform/platform.h"

#include <algorithm>

#include <wx/arrstr.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <windows.h>

namespace platform
{

bool IsOption(const wxString& argument, const wxString& name)
{
    // Windows programs take options with a slash as often as with dashes,
    // and players type either in any case.
    return argument.IsSameAs("--" + name, false) || argument.IsSameAs("/" + name, false);
}

void ShowCheckReport(const wxString& report, bool passed)
{
    // A program without a console has no standard output to write to: one
    // window shows the report, in a text the mod maker can scroll, select
    // and copy, no taller or wider than the screen's work area leaves room
    // for, whatever the number of findings.
    wxDialog window(nullptr, wxID_ANY, "Settings check", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    auto* text = new wxTextCtrl(&window, wxID_ANY, report, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_BESTWRAP);
    auto* ok = new wxButton(&window, wxID_OK);
    ok->SetDefault();
    // The verdict at a glance, as a message box shows it.
    auto* verdict = new wxStaticBitmap(
        &window, wxID_ANY, wxArtProvider::GetBitmapBundle(passed ? wxART_INFORMATION : wxART_ERROR, wxART_MESSAGE_BOX));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(verdict, wxSizerFlags().Top().Border());
    row->Add(text, wxSizerFlags(1).Expand().Border(wxTOP | wxRIGHT | wxBOTTOM));
    auto* layout = new wxBoxSizer(wxVERTICAL);
    layout->Add(row, wxSizerFlags(1).Expand());
    layout->Add(ok, wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    window.SetSizer(layout);

    const wxRect workArea = wxDisplay(&window).GetClientArea();
    // Room for the longest line up to two thirds of the work area, and for
    // every line up to all of its height but for a margin.
    wxSize wanted(0, 0);
    for (const wxString& line : wxSplit(report, '\n', '\0'))
    {
        const wxSize extent = text->GetTextExtent(line.empty() ? wxString(" ") : line);
        wanted.x = std::max(wanted.x, extent.x);
        wanted.y += extent.y;
    }
    const wxSize frame = window.GetSize() - window.GetClientSize();
    const wxSize margins = window.FromDIP(wxSize(48, 96));
    text->SetMinSize(wxSize(std::min(wanted.x + margins.x, workArea.width * 2 / 3),
                            std::min(wanted.y + margins.x, workArea.height - frame.y - margins.y)));
    window.Fit();
    window.SetSize(window.GetSize().GetWidth(), std::min(window.GetSize().GetHeight(), workArea.height));
    window.CentreOnScreen();
    ok->SetFocus();
    window.ShowModal();
}

} // namespace platform
