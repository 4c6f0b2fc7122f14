#include "splash/splash_frame.h"

#include "common/frontend_constants.h"
#include "platform/platform.h"
#include "splash/splash_controls.h"

#include <wx/dcclient.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/panel.h>

namespace
{

// A fixed border with a caption and a close box, and nothing to resize,
// minimise or maximise with. The close box needs its own flag nowadays: with
// the system menu alone, Windows greys out Close and Alt+F4.
constexpr long SPLASH_FRAME_STYLE = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;

} // namespace

wxBEGIN_EVENT_TABLE(SplashFrame, wxFrame)
    EVT_PAINT(SplashFrame::OnPaint)
    EVT_BUTTON(ID_EXIT_BUTTON, SplashFrame::OnExitButton)
    EVT_BUTTON(ID_WEB_PAGE_BUTTON, SplashFrame::OnWebPageButton)
    EVT_CHECKBOX(ID_CHECK_BOX, SplashFrame::OnCheckBox)
wxEND_EVENT_TABLE()

SplashFrame::SplashFrame(wxWindow* parent, const wxBitmap& picture, const Settings& settings, MarkerUse markerUse)
    : wxFrame(parent, wxID_ANY, settings.title, wxDefaultPosition, wxDefaultSize, SPLASH_FRAME_STYLE),
      m_bitmap(picture),
      m_dontShowAgain(false),
      m_markerUse(markerUse),
      m_markerPath(settings.LocalMarkerPath()),
      m_webPageAddress(settings.webPageAddress)
{
    // Asking an empty bitmap for its size trips a debug assertion.
    const int pictureWidth = picture.IsOk() ? picture.GetWidth() : 0;
    const int pictureHeight = picture.IsOk() ? picture.GetHeight() : 0;

    // A one-pixel strip in the panel colour separates picture and band. The
    // controls' spots do not follow the picture's width; the window widens
    // only when a long label pushes a control past it.
    new wxPanel(this, wxID_ANY, wxPoint(0, pictureHeight), wxSize(pictureWidth, 1),
                wxTAB_TRAVERSAL);
    const SplashControls controls = AddSplashControls(this, settings, pictureHeight, pictureWidth);
    SetClientSize(controls.layout.clientWidth, pictureHeight + CONTROL_BAND_HEIGHT);

    Show(true);
    m_dontShowAgain = false;
}

SplashFrame::~SplashFrame() = default;

void SplashFrame::OnPaint(wxPaintEvent& WXUNUSED(evt))
{
    wxPaintDC dc(this);
    if (m_bitmap.IsOk())
        dc.DrawBitmap(m_bitmap, 0, 0, false);
}

void SplashFrame::OnCheckBox(wxCommandEvent& evt)
{
    m_dontShowAgain = evt.GetInt() != 0;
}

void SplashFrame::OnExitButton(wxCommandEvent& WXUNUSED(evt))
{
    if (m_dontShowAgain && m_markerUse == MarkerUse::Write)
    {
        // wxFile logs a failed create or write itself. Writing to a file that
        // never opened would only add a debug assertion on top, and a marker
        // cut short by a full disk would still silence every later start, as
        // if the write had worked.
        const platform::CreatedFile marker = platform::CreateRegularFile(m_markerPath);
        if (marker.file)
        {
            const bool written = marker.file->Write(MARKER_TEXT, MARKER_TEXT_LENGTH) == MARKER_TEXT_LENGTH;
            if (!marker.file->Close() || !written)
                wxRemoveFile(marker.path);
        }
    }
    Close(true);
}

void SplashFrame::OnWebPageButton(wxCommandEvent& WXUNUSED(evt))
{
    platform::RunWebPageCommand(m_webPageAddress);
}
