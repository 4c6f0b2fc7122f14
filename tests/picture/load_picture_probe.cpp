// Runs the front end's picture loading on each file named on the command
// line and prints "loaded <file>: <width>x<height>" or "loaded <file>: empty",
// each after the log messages of its loading, all on standard output. Used
// under valgrind by the picture tests.
#include "picture/picture_loader.h"

#include <cstdio>

#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 2;
    wxLog::SetActiveTarget(new wxLogStderr(stdout));
    for (int i = 1; i < argc; ++i)
    {
        const wxImage image = LoadSplashPicture(wxString(argv[i]));
        wxLog::FlushActive();
        if (image.IsOk())
            std::printf("loaded %s: %dx%d\n", argv[i], image.GetWidth(), image.GetHeight());
        else
            std::printf("loaded %s: empty\n", argv[i]);
        std::fflush(stdout);
    }
    return 0;
}
