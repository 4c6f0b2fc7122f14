#include "splash/splash_frame.h"

#include "common/frontend_constants.h"
#include "platform/platform.h"

#include <wx/button.h>
#include <wx/checkbox.h>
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

constexpr int BUTTON_ROW_Y = 20;
constexpr int CHECKBOX_ROW_Y = 50;
constexpr int EXIT_BUTTON_X = 30;
constexpr int CHECK_IT_OUT_X = 150;
constexpr int CHECKBOX_X = 30;

} // namespace

wxBEGIN_EVENT_TABLE(SplashFrame, wxFrame)
    EVT_PAINT(SplashFrame::OnPaint)
    EVT_BUTTON(ID_EXIT_BUTTON, SplashFrame::OnExitButton)
    EVT_BUTTON(ID_CHECK_IT_OUT, SplashFrame::OnCheckItOut)
    EVT_CHECKBOX(ID_DONT_SHOW_AGAIN, SplashFrame::OnDontShowAgain)
wxEND_EVENT_TABLE()

SplashFrame::SplashFrame(wxWindow* parent, const wxBitmap& picture, const Settings& settings)
    : wxFrame(parent, wxID_ANY, settings.title, wxDefaultPosition, wxDefaultSize, SPLASH_FRAME_STYLE),
      m_bitmap(picture),
      m_dontShowAgain(false),
      m_markerPath(platform::LocalPath(settings.MarkerPath())),
      m_webPageAddress(settings.webPageAddress)
{
    // Asking an empty bitmap for its size trips a debug assertion.
    const int pictureWidth = picture.IsOk() ? picture.GetWidth() : 0;
    const int pictureHeight = picture.IsOk() ? picture.GetHeight() : 0;
    SetClientSize(pictureWidth, pictureHeight + CONTROL_BAND_HEIGHT);

    // A one-pixel strip in the panel colour separates picture and band. The
    // controls are the frame's own children, placed at fixed spots that do
    // not follow the picture's width.
    new wxPanel(this, wxID_ANY, wxPoint(0, pictureHeight), wxSize(pictureWidth, 1),
                wxTAB_TRAVERSAL);
    new wxButton(this, ID_EXIT_BUTTON, settings.exitLabel,
                 wxPoint(EXIT_BUTTON_X, pictureHeight + BUTTON_ROW_Y));
    new wxButton(this, ID_CHECK_IT_OUT, settings.webPageLabel,
                 wxPoint(CHECK_IT_OUT_X, pictureHeight + BUTTON_ROW_Y));
    new wxCheckBox(this, ID_DONT_SHOW_AGAIN, settings.dontShowAgainLabel,
                   wxPoint(CHECKBOX_X, pictureHeight + CHECKBOX_ROW_Y));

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

void SplashFrame::OnDontShowAgain(wxCommandEvent& evt)
{
    m_dontShowAgain = evt.GetInt() != 0;
}

void SplashFrame::OnExitButton(wxCommandEvent& WXUNUSED(evt))
{
    if (m_dontShowAgain)
    {
        // wxFile logs a failed create or write itself. Writing to a file that
        // never opened would only add a debug assertion on top, and a marker
        // cut short by a full disk would still silence every later start, as
        // if the write had worked.
        const platform::MarkerFile marker = platform::CreateMarker(m_markerPath);
        if (marker.file)
        {
            const bool written = marker.file->Write(MARKER_TEXT, MARKER_TEXT_LENGTH) == MARKER_TEXT_LENGTH;
            if (!marker.file->Close() || !written)
                wxRemoveFile(marker.path);
        }
    }
    Close(true);
}

void SplashFrame::OnCheckItOut(wxCommandEvent& WXUNUSED(evt))
{
    platform::RunWebPageCommand(m_webPageAddress);
}
