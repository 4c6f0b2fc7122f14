// Runs the front end's picture loading on each file named on the command
// line and prints "loaded <file>: <width>x<height>" or "loaded <file>: empty",
// each after the log messages of its loading, all on standard output. Used
// under valgrind by the picture tests. With "--pixels DIRECTORY" first, each
// loaded picture's pixels also go to DIRECTORY/<file name>.rgba, 4 bytes a
// pixel row by row, alpha 255 where the picture has none.
#include "picture/picture_loader.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{

bool WritePixels(const wxImage& image, const wxString& directory, const char* path)
{
    const wxString name = wxFileName(directory, wxFileName(path).GetFullName() + ".rgba").GetFullPath();
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size() / 4; ++i)
    {
        std::memcpy(&rgba[4 * i], rgb + 3 * i, 3);
        rgba[4 * i + 3] = alpha ? alpha[i] : 255;
    }
    wxFile out;
    return out.Create(name, true) && out.Write(rgba.data(), rgba.size()) == rgba.size() && out.Close();
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 2;
    wxLog::SetActiveTarget(new wxLogStderr(stdout));
    int first = 1;
    wxString pixelDirectory;
    if (argc > 2 && std::strcmp(argv[1], "--pixels") == 0)
    {
        pixelDirectory = wxString(argv[2]);
        first = 3;
    }
    for (int i = first; i < argc; ++i)
    {
        const wxImage image = LoadSplashPicture(wxString(argv[i]));
        wxLog::FlushActive();
        if (image.IsOk())
            std::printf("loaded %s: %dx%d\n", argv[i], image.GetWidth(), image.GetHeight());
        else
            std::printf("loaded %s: empty\n", argv[i]);
        if (image.IsOk() && !pixelDirectory.empty() && !WritePixels(image, pixelDirectory, argv[i]))
            return 3;
        std::fflush(stdout);
    }
    return 0;
}
