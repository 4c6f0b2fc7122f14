#pragma once

#include "platform/platform.h"
#include "settings/settings.h"
#include "splash/splash_controls.h"
#include "splash/splash_picture.h"

#include <memory>

#include <wx/frame.h>

class wxPanel;

// The splash window: the picture and, under it, a band with Exit, the web
// page button and the check box ("Don't display this screen again"). Sizes and places are
// device-independent pixels, so the window keeps its proportions at every
// display scale; the picture shrinks, keeping its own, only when the window
// would not fit the screen it opens on.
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

    // Shows itself before returning. An empty picture (none could be
    // loaded) leaves a window as wide as its controls need.
    // The title, the labels, the marker's name and the web page are the
    // settings'; the marker is written in `modDirectory`, held since the
    // start looked for it there.
    SplashFrame(wxWindow* parent, const SplashPicture& picture, const Settings& settings,
                std::shared_ptr<const platform::HeldDirectory> modDirectory, MarkerUse markerUse = MarkerUse::Write);
    ~SplashFrame() override;

private:
    void PlaceEverything();
    wxSize PictureRoom() const;
    wxSize FrameDecoration() const;
    wxSize PicturePixels() const;

    void OnPaint(wxPaintEvent& evt);
    void OnCharHook(wxKeyEvent& evt);
    void MoveFocus(bool forward);
    void OnDpiChanged(wxDPIChangedEvent& evt);
    void OnExitButton(wxCommandEvent& evt);
    void OnWebPageButton(wxCommandEvent& evt);
    void OnCheckBox(wxCommandEvent& evt);

    SplashPicture m_picture;
    // The picture's size on the screen, in device-independent pixels.
    wxSize m_shownSize;
    wxPanel* m_strip;
    SplashControls m_controls;
    bool m_dontShowAgain; // the check box's state
    MarkerUse m_markerUse;
    std::shared_ptr<const platform::HeldDirectory> m_modDirectory;
    wxString m_markerName;
    wxString m_webPageAddress;

    wxDECLARE_EVENT_TABLE();
};
