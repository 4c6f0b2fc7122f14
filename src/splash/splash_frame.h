#pragma once

#include "settings/settings.h"

#include <wx/bitmap.h>
#include <wx/frame.h>

// The splash window: the picture at its natural size, and under it a band
// with Exit, the web page button and the check box ("Don't display this
// screen again").
class SplashFrame : public wxFrame
{
public:
    // Whether Exit with the box ticked writes the marker: a mod maker's
    // preview never does.
    enum class MarkerUse
    {
        Write,
        Never
    };

    // Shows itself before returning. An empty bitmap gives a 0 x 0 picture.
    // The title, the labels, the marker and the web page are the settings'.
    SplashFrame(wxWindow* parent, const wxBitmap& picture, const Settings& settings,
                MarkerUse markerUse = MarkerUse::Write);
    ~SplashFrame() override;

private:
    void OnPaint(wxPaintEvent& evt);
    void OnExitButton(wxCommandEvent& evt);
    void OnWebPageButton(wxCommandEvent& evt);
    void OnCheckBox(wxCommandEvent& evt);

    wxBitmap m_bitmap;
    bool m_dontShowAgain; // the check box's state
    MarkerUse m_markerUse;
    wxString m_markerPath;
    wxString m_webPageAddress;

    wxDECLARE_EVENT_TABLE();
};
