#include "splash/splash_frame.h"

#include "common/frontend_constants.h"
#include "picture/picture_loader.h"
#include "platform/platform.h"
#include "splash/picture_fit.h"
#include "splash/splash_controls.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/file.h>
#include <wx/icon.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>

namespace
{

// A fixed border with a caption and a close box, and nothing to resize,
// minimise or maximise with. The close box needs its own flag nowadays: with
// the system menu alone, Windows greys out Close and Alt+F4.
constexpr long SPLASH_FRAME_STYLE = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;

// GTK drops a larger icon without a word; Windows' largest is this size too.
constexpr int WINDOW_ICON_MAX_SIDE = 256;

// The window's icon (title bar, task bar, Alt+Tab): the mod's picture `name`
// in `directory`, read as the splash picture is and shrunk to fit
// WINDOW_ICON_MAX_SIDE. None without a name, or when the loader refused the
// picture (and logged why): the platform's own icon stays.
wxIcon WindowIcon(const platform::HeldDirectory& directory, const wxString& name)
{
    wxIcon icon;
    if (name.empty())
        return icon;
    wxImage picture = LoadSplashPicture(directory, name);
    if (!picture.IsOk())
        return icon;
    // The loader's bounds keep each side within 4096: the products stay
    // far from an int's range.
    const int longest = std::max(picture.GetWidth(), picture.GetHeight());
    if (longest > WINDOW_ICON_MAX_SIDE)
        picture.Rescale(std::max(1, picture.GetWidth() * WINDOW_ICON_MAX_SIDE / longest),
                        std::max(1, picture.GetHeight() * WINDOW_ICON_MAX_SIDE / longest), wxIMAGE_QUALITY_HIGH);
    icon.CopyFromBitmap(wxBitmap(picture));
    return icon;
}

} // namespace

wxBEGIN_EVENT_TABLE(SplashFrame, wxFrame)
    EVT_PAINT(SplashFrame::OnPaint)
    EVT_CHAR_HOOK(SplashFrame::OnCharHook)
    EVT_DPI_CHANGED(SplashFrame::OnDpiChanged)
    EVT_BUTTON(ID_EXIT_BUTTON, SplashFrame::OnExitButton)
    EVT_BUTTON(ID_WEB_PAGE_BUTTON, SplashFrame::OnWebPageButton)
    EVT_CHECKBOX(ID_CHECK_BOX, SplashFrame::OnCheckBox)
wxEND_EVENT_TABLE()

// A one-pixel strip in the panel colour separates picture and band. The
// controls' spots do not follow the picture's width; the window widens only
// when a long label pushes a control past it, or when there is no picture
// to give it a width (LayOutControls).
SplashFrame::SplashFrame(wxWindow* parent, const SplashPicture& picture, const Settings& settings,
                         std::shared_ptr<const platform::HeldDirectory> modDirectory, MarkerUse markerUse)
    : wxFrame(parent, wxID_ANY, settings.title, wxDefaultPosition, wxDefaultSize, SPLASH_FRAME_STYLE),
      m_picture(picture),
      m_strip(new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)),
      m_controls(AddSplashControls(this, settings)),
      m_dontShowAgain(false),
      m_markerUse(markerUse),
      m_modDirectory(std::move(modDirectory)),
      m_markerName(settings.markerName),
      m_webPageAddress(settings.webPageAddress)
{
    if (const wxIcon icon = WindowIcon(*m_modDirectory, settings.iconName); icon.IsOk())
        SetIcon(icon);
    // Windows hands Return to the focused button alone, past the window's
    // own key handling (OnCharHook): the button presses itself.
    for (wxWindow* control : InTabOrder(m_controls))
        control->Bind(wxEVT_KEY_DOWN, [control](wxKeyEvent& evt) {
            if ((evt.GetKeyCode() == WXK_RETURN || evt.GetKeyCode() == WXK_NUMPAD_ENTER) &&
                evt.GetModifiers() == wxMOD_NONE)
                PressControl(control);
            else
                evt.Skip();
        });
    PlaceEverything();
    // A picture resampled for the screen is made once, before the window
    // shows, not in its first paint.
    m_picture.BitmapFor(PicturePixels(), GetContentScaleFactor(), GetBackgroundColour());

    // In the middle of the screen's work area, as a splash is: where the
    // window manager would put it (Wine's at the top left), part of a window
    // whose picture was shrunk for the screen might even be off it.
    const wxRect workArea = wxDisplay(this).GetClientArea();
    const wxSize whole = GetClientSize() + FrameDecoration();
    Move(workArea.x + (workArea.width - whole.x) / 2, workArea.y + (workArea.height - whole.y) / 2);

    Show(true);
    m_dontShowAgain = false;
}

SplashFrame::~SplashFrame() = default;

void SplashFrame::PlaceEverything()
{
    m_shownSize = FitPicture(m_picture.Size(), PictureRoom());
    const wxSize picture = FromDIP(m_shownSize);
    const ControlLayout layout = LayOutSplashControls(m_controls, m_shownSize.x).layout;
    SetClientSize(FromDIP(layout.clientWidth), picture.y + FromDIP(CONTROL_BAND_HEIGHT));
    m_strip->SetSize(0, picture.y, picture.x, FromDIP(STRIP_HEIGHT));
    PlaceSplashControls(m_controls, layout, picture.y);
}

// The largest picture, in device-independent pixels, that leaves room for
// the band and the frame in the work area of the screen the window is on.
wxSize SplashFrame::PictureRoom() const
{
    const wxSize pixels = wxDisplay(this).GetClientArea().GetSize() - FrameDecoration() -
                          wxSize(0, FromDIP(CONTROL_BAND_HEIGHT));
    // Rounded down: the room in the screen's pixels must hold the picture.
    wxSize room = ToDIP(pixels);
    if (FromDIP(room.x) > pixels.x)
        --room.x;
    if (FromDIP(room.y) > pixels.y)
        --room.y;
    return room;
}

wxSize SplashFrame::FrameDecoration() const
{
    const wxSize measured = GetSize() - GetClientSize();
    if (measured.y > 0)
        return measured;
    return FromDIP(wxSize(FRAME_ALLOWANCE_WIDTH, FRAME_ALLOWANCE_HEIGHT));
}

// The picture's size in the screen's own pixels, which on some platforms are
// finer than the window's logical ones.
wxSize SplashFrame::PicturePixels() const
{
    return ToPhys(FromDIP(m_shownSize));
}

// Not every platform reports a change of the window's scale (GTK does not):
// the picture is picked for the scale as it is painted, the same bitmap
// until the scale changes.
void SplashFrame::OnPaint(wxPaintEvent& WXUNUSED(evt))
{
    wxPaintDC dc(this);
    const wxBitmap& bitmap = m_picture.BitmapFor(PicturePixels(), GetContentScaleFactor(), GetBackgroundColour());
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, 0, 0, false);
}

// Moved to a screen of another scale, the toolkit rescales the fonts but
// leaves fixed places and sizes alone. Handled here, the toolkit leaves the
// window's size to this handler too.
void SplashFrame::OnDpiChanged(wxDPIChangedEvent& WXUNUSED(evt))
{
    PlaceEverything();
    Refresh();
}

// The window's keys, the same on every platform (the frame is no dialog, so
// neither toolkit's own navigation can be counted on): Tab and Shift+Tab move
// between the controls, Enter presses the focused one (Space too, as the
// platform does), an access key presses its control with or without Alt (in
// either case), and Escape closes the window as its close box does.
void SplashFrame::OnCharHook(wxKeyEvent& evt)
{
    const int key = evt.GetKeyCode();
    const int modifiers = evt.GetModifiers();
    wxWindow* focused = FindFocus();
    const std::vector<wxWindow*> controls = InTabOrder(m_controls);
    const bool controlFocused = std::find(controls.begin(), controls.end(), focused) != controls.end();
    if (key == WXK_ESCAPE && modifiers == wxMOD_NONE)
        Close();
    else if (key == WXK_TAB && (modifiers == wxMOD_NONE || modifiers == wxMOD_SHIFT))
        MoveFocus(modifiers == wxMOD_NONE);
    else if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && modifiers == wxMOD_NONE && controlFocused)
        PressControl(focused);
    else if (wxWindow* control = (modifiers & ~(wxMOD_ALT | wxMOD_SHIFT)) == 0 && evt.GetUnicodeKey() > ' '
                                     ? ControlWithAccessKey(m_controls, evt.GetUnicodeKey())
                                     : nullptr)
    {
        control->SetFocus();
        PressControl(control);
    }
    else
        evt.Skip();
}

void SplashFrame::MoveFocus(bool forward)
{
    const std::vector<wxWindow*> controls = InTabOrder(m_controls);
    const auto focused = std::find(controls.begin(), controls.end(), FindFocus());
    const std::size_t count = controls.size();
    std::size_t next = forward ? 0 : count - 1;
    if (focused != controls.end())
    {
        const std::size_t at = static_cast<std::size_t>(focused - controls.begin());
        next = forward ? (at + 1) % count : (at + count - 1) % count;
    }
    controls[next]->SetFocus();
}

void SplashFrame::OnCheckBox(wxCommandEvent& evt)
{
    m_dontShowAgain = evt.GetInt() != 0;
}

void SplashFrame::OnExitButton(wxCommandEvent& WXUNUSED(evt))
{
    if (m_dontShowAgain && m_markerUse == MarkerUse::Write)
    {
        // The marker goes where the start looked for it, whatever the mod
        // directory's path leads to now. A failed create or write is logged
        // with the marker's path. A marker cut short (a full disk, a file
        // size limit) would still silence every later start, as if the write
        // had worked: it is removed, but only the very file that was opened.
        platform::CreatedFile marker = platform::CreateRegularFile(m_modDirectory, m_markerName);
        if (marker.file && !platform::WriteCreatedFile(marker, MARKER_TEXT, MARKER_TEXT_LENGTH))
            platform::RemoveCreatedFile(marker);
        // Someone who may write the installation replaced the mod directory
        // since the start held it (a link swapped): the player learns why
        // the marker is not where the path leads now.
        if (m_modDirectory->WasReplaced())
            wxLogError(_("'%s' was replaced after the front end started: the marker went to the directory it "
                         "held, and nothing was written where the path leads now"),
                       m_modDirectory->Path());
    }
    Close(true);
}

void SplashFrame::OnWebPageButton(wxCommandEvent& WXUNUSED(evt))
{
    // The command's short wait takes the input from the window (the
    // toolkit's own disabler), which leaves the keyboard focus nowhere: a
    // player without a mouse gets it back where it was.
    wxWindow* focused = FindFocus();
    platform::RunWebPageCommand(m_webPageAddress);
    if (focused != nullptr)
        focused->SetFocus();
}
