// Runs the front end's picture loading on each file named on the command
// line and prints "loaded <file>: <width>x<height>" or "loaded <file>: empty",
// each after the log messages of its loading, all on standard output. Used
// under valgrind by the picture tests. With "--pixels DIRECTORY" first, each
// loaded picture's pixels also go to DIRECTORY/<file name>.rgba, 4 bytes a
// pixel row by row, alpha 255 where the picture has none.
//
// With --rows first, it loads nothing: it reads each file whole, runs the
// structure check on it and prints "checked <file>: row <N>: <reason>", N
// being the row of src/picture/reader_conditions.md that refused the file,
// or "checked <file>: row 0" when no row did.
//
// With --compare first, it reads each file whole and decodes it twice, as
// the front end does and with the toolkit's own BMP reader (only when the
// structure check lets the file through: the reader trusts it), and prints
// "compared <file>: same <width>x<height>", "compared <file>: same empty"
// (neither gives a picture), "compared <file>: refused" (by the check) or
// "compared <file>: differs: <the first difference>".
#include "image_difference.h"
#include "picture/bmp_picture.h"
#include "picture/bmp_reader.h"
#include "picture/picture_loader.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace
{

std::vector<unsigned char> ReadWhole(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Finding the row decodes the file's pixels, and what the decoder logs of
// its own failures is no answer here.
BmpRefusal RefusingRow(const std::vector<unsigned char>& contents)
{
    wxLogNull quiet;
    return FindBmpDamage(contents.data(), contents.size());
}

void PrintRefusingRow(const char* path)
{
    const std::vector<unsigned char> contents = ReadWhole(path);
    const BmpRefusal refusal = RefusingRow(contents);
    if (refusal.Refused())
        std::printf("checked %s: row %d: %s\n", path, refusal.row, refusal.reason.c_str());
    else
        std::printf("checked %s: row 0\n", path);
}

void PrintComparison(const char* path)
{
    const std::vector<unsigned char> contents = ReadWhole(path);
    if (RefusingRow(contents).Refused())
    {
        std::printf("compared %s: refused\n", path);
        return;
    }
    const wxImage ours = DecodeSplashPicture(contents.data(), contents.size(), path);
    wxImage toolkit;
    wxMemoryInputStream stream(contents.data(), contents.size());
    if (!ReadBmpStream(toolkit, stream))
        toolkit.Destroy();
    wxLog::FlushActive();
    const std::string difference = ImageDifference(ours, toolkit);
    if (difference.empty() && ours.IsOk())
        std::printf("compared %s: same %dx%d\n", path, ours.GetWidth(), ours.GetHeight());
    else if (difference.empty())
        std::printf("compared %s: same empty\n", path);
    else
        std::printf("compared %s: differs: %s\n", path, difference.c_str());
}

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

// False when the pixels were asked for and could not be written.
bool PrintLoadedPicture(const char* path, const wxString& pixelDirectory)
{
    const wxImage image = LoadSplashPicture(wxString(path));
    wxLog::FlushActive();
    if (image.IsOk())
        std::printf("loaded %s: %dx%d\n", path, image.GetWidth(), image.GetHeight());
    else
        std::printf("loaded %s: empty\n", path);
    return !image.IsOk() || pixelDirectory.empty() || WritePixels(image, pixelDirectory, path);
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 2;
    wxLog::SetActiveTarget(new wxLogStderr(stdout));
    const bool rowsOnly = argc > 1 && std::strcmp(argv[1], "--rows") == 0;
    const bool compare = argc > 1 && std::strcmp(argv[1], "--compare") == 0;
    const bool withPixels = argc > 2 && std::strcmp(argv[1], "--pixels") == 0;
    const wxString pixelDirectory = withPixels ? wxString(argv[2]) : wxString();
    for (int i = rowsOnly || compare ? 2 : withPixels ? 3 : 1; i < argc; ++i)
    {
        if (rowsOnly)
            PrintRefusingRow(argv[i]);
        else if (compare)
            PrintComparison(argv[i]);
        else if (!PrintLoadedPicture(argv[i], pixelDirectory))
            return 3;
        std::fflush(stdout);
    }
    return 0;
}
