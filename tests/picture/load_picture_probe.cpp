// Runs the front end's picture loading on each file named on the command
// line and prints "loaded <file>: <width>x<height>" or "loaded <file>: empty",
// each after the log messages of its loading, all on standard output. Used
// under valgrind by the picture tests.
//
// With --rows first, it loads nothing: it reads each file whole, runs the
// structure check on it and prints "checked <file>: row <N>: <reason>", N
// being the row of src/picture/reader_conditions.md that refused the file,
// or "checked <file>: row 0" when no row did.
#include "picture/bmp_structure.h"
#include "picture/picture_loader.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <wx/init.h>
#include <wx/log.h>

namespace
{

void PrintRefusingRow(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> contents{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const BmpRefusal refusal = FindBmpDamage(contents.data(), contents.size());
    if (refusal.Refused())
        std::printf("checked %s: row %d: %s\n", path, refusal.row, refusal.reason.c_str());
    else
        std::printf("checked %s: row 0\n", path);
}

void PrintLoadedPicture(const char* path)
{
    const wxImage image = LoadSplashPicture(wxString(path));
    wxLog::FlushActive();
    if (image.IsOk())
        std::printf("loaded %s: %dx%d\n", path, image.GetWidth(), image.GetHeight());
    else
        std::printf("loaded %s: empty\n", path);
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 2;
    wxLog::SetActiveTarget(new wxLogStderr(stdout));
    const bool rowsOnly = argc > 1 && std::strcmp(argv[1], "--rows") == 0;
    for (int i = rowsOnly ? 2 : 1; i < argc; ++i)
    {
        if (rowsOnly)
            PrintRefusingRow(argv[i]);
        else
            PrintLoadedPicture(argv[i]);
        std::fflush(stdout);
    }
    return 0;
}
