// Runs the front end's picture loading on each file named on the command
// line and prints "<file>: <width>x<height>" or "<file>: empty". Log
// messages go to standard error. Used under valgrind by the picture tests.
#include "picture/picture_loader.h"

#include <cstdio>

#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 2;
    wxLog::SetActiveTarget(new wxLogStderr);
    for (int i = 1; i < argc; ++i)
    {
        const wxImage image = LoadSplashPicture(wxString(argv[i]));
        if (image.IsOk())
            std::printf("%s: %dx%d\n", argv[i], image.GetWidth(), image.GetHeight());
        else
            std::printf("%s: empty\n", argv[i]);
        std::fflush(stdout);
        wxLog::FlushActive();
    }
    return 0;
}
