#include "app/frontend_app.h"

#include "app/game_launcher.h"
#include "app/installation_directory.h"
#include "picture/picture_loader.h"
#include "common/frontend_constants.h"
#include "platform/platform.h"
#include "splash/splash_frame.h"

#include <cstdlib>

#include <wx/bitmap.h>
#include <wx/image.h>

wxIMPLEMENT_APP(FrontendApp);

FrontendApp::FrontendApp()
{
    // A toolkit assertion shows a dialog that blocks the start until someone
    // answers it; a player's copy must never stop there. Test builds keep
    // them, so that the tests see any.
    wxDISABLE_ASSERTS_IN_RELEASE_BUILD();
}

// The base class's OnInit is deliberately not called: it would parse the
// command line, and the front end reads nothing from it.
bool FrontendApp::OnInit()
{
    EnterInstallationDirectory();

    GameLauncher launcher(GAME_COMMAND_LINE);
    launcher.Launch();

    // Ending here skips the toolkit's shutdown on purpose: no window was
    // ever made, and nothing of the start is left to report to the player.
    if (platform::CanOpenMarker(platform::LocalPath(MARKER_FILE_PATH)))
        std::exit(0);

    wxImage image = LoadSplashPicture(platform::LocalPath(PICTURE_FILE_PATH));

    // Converting an image that failed to load trips a debug assertion in this
    // toolkit release; the loader has already logged why, and an empty
    // bitmap is exactly what an empty image stands for.
    const wxBitmap bitmap = image.IsOk() ? wxBitmap(image) : wxBitmap();
    SplashFrame* frame = new SplashFrame(nullptr, bitmap);
    SetTopWindow(frame);
    return true;
}
