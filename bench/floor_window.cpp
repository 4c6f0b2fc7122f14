// The toolkit's floor for the splash: a wx application that only loads the
// picture (argv[1]) and builds and shows the same frame, strip, buttons and
// checkbox, painting the bitmap the same way. No marker, no checks of the
// picture, no search for the installation. With "--no-picture WIDTH HEIGHT"
// it reads and decodes nothing and paints no bitmap: the same window for a
// picture of that size, the toolkit's own start alone. Built with
// FLOOR_GAME_WAIT_MS, it first starts the game and waits that long, as the
// front end does: under Wine, starting a process is slow enough to belong to
// the floor. The Windows floor carries the front end's resources too: the
// manifest's common controls 6 draw every button and checkbox themed, as in
// the front end.
#include <wx/app.h>
#include <wx/utils.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

class FloorFrame : public wxFrame
{
public:
    FloorFrame(const wxBitmap& picture, int width, int height)
        : wxFrame(nullptr, wxID_ANY, "Floor", wxDefaultPosition, wxDefaultSize,
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
          m_bitmap(picture)
    {
        SetClientSize(width, height + 128);
        new wxPanel(this, wxID_ANY, wxPoint(0, height), wxSize(width, 1), wxTAB_TRAVERSAL);
        new wxButton(this, 0, "  &Exit  ", wxPoint(30, height + 20));
        new wxButton(this, 1, "&Check it out", wxPoint(150, height + 20));
        new wxCheckBox(this, 2, "Don't display this screen again", wxPoint(30, height + 50));
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            if (m_bitmap.IsOk())
                dc.DrawBitmap(m_bitmap, 0, 0, false);
        });
        Show(true);
    }

private:
    wxBitmap m_bitmap;
};

class FloorApp : public wxApp
{
public:
    bool OnInit() override
    {
#ifdef FLOOR_GAME_WAIT_MS
        wxExecute("quake3.exe +set fs_game vostrelan", wxEXEC_ASYNC, nullptr);
        wxMilliSleep(FLOOR_GAME_WAIT_MS);
#endif
        if (argc == 4 && argv[1] == "--no-picture")
        {
            long width = 0;
            long height = 0;
            argv[2].ToLong(&width);
            argv[3].ToLong(&height);
            SetTopWindow(new FloorFrame(wxBitmap(), width, height));
            return true;
        }
        wxImage image;
        image.LoadFile(argv[1], wxBITMAP_TYPE_BMP);
        const wxBitmap bitmap(image);
        SetTopWindow(new FloorFrame(bitmap, bitmap.GetWidth(), bitmap.GetHeight()));
        return true;
    }
};

wxIMPLEMENT_APP(FloorApp);
