// Where the time of the splash picture goes, stage by stage: the front end's
// own loader pieces, splash picture and splash window, called in the order
// the program calls them (picture_loader.cpp's LoadPicture, then
// FrontendApp's SplashPicture and SplashFrame), each stage stamped with the
// platform's monotonic clock. The program itself is left as it is. What
// differs from its path, so that the stages can be told apart: the screen's
// size is asked, the picture resampled where it does not fit and its bitmap
// made before the window, whose constructor then finds the bitmap made.
// bench/picture_stages.py runs it and reads the stamps.
//
//     picture_stages DIRECTORY NAME STAMPS [--loader]
//
// shows the picture NAME of DIRECTORY as the front end's window does and,
// once the window has handled its first paint, writes one line per stamp
// to the file STAMPS: the stamp's name and the clock in nanoseconds. With
// --loader the picture is loaded by the loader's one call
// (LoadSplashPicture) instead of stage by stage, to show that the stages
// add up to it.
#include "picture/picture_bounds.h"
#include "picture/picture_headers.h"
#include "picture/picture_kinds.h"
#include "picture/picture_loader.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "splash/control_layout.h"
#include "splash/picture_fit.h"
#include "splash/picture_resample.h"
#include "splash/splash_frame.h"
#include "splash/splash_picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/file.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

namespace
{

// The clock the driver compares with its own: CLOCK_MONOTONIC_RAW on Linux;
// the performance counter under Windows, which Wine takes from the same
// clock (picture_stages.py checks that each run's stamps fall between its
// start and its picture on the screen).
long long Now()
{
#ifdef _WIN32
    LARGE_INTEGER count;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<long long>(static_cast<double>(count.QuadPart) * 1e9 / static_cast<double>(frequency.QuadPart));
#else
    timespec now;
    clock_gettime(CLOCK_MONOTONIC_RAW, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
#endif
}

std::vector<std::pair<std::string, long long>>& Stamps()
{
    static std::vector<std::pair<std::string, long long>> stamps;
    return stamps;
}

void Stamp(const char* name)
{
    Stamps().emplace_back(name, Now());
}

// The process's image loaded, its libraries with it: the first code of ours.
const bool PROCESS_STARTED = (Stamp("process"), true);

void Fail(const char* why)
{
    std::fprintf(stderr, "picture_stages: %s\n", why);
    std::exit(2);
}

// The whole file read as the loader reads it (OpenPicture, LengthOf,
// ReadHeaders, ReadUpTo): its headers first and judged by the kind, on as
// far as the kind's header needs, then the rest. The reads are stamped
// "read", the judgements "judged", each time one ends.
struct FileBytes
{
    std::unique_ptr<unsigned char[]> data;
    std::size_t size;
    const PictureKind* kind;
    PictureHeader header;
};

// Like the loader's buffer, not zeroed before the file's bytes fill it.
FileBytes ReadPicture(const platform::HeldDirectory& directory, const wxString& name)
{
    platform::OpenedFile opened = platform::OpenRegularFile(directory, name, platform::LinkAtName::Follow);
    if (!opened.file)
        Fail("the picture cannot be opened");
    const wxFileOffset length = opened.file->Length();
    if (length == wxInvalidOffset)
        Fail("the picture's length is unknown");
    const std::size_t fileSize = static_cast<std::size_t>(length);
    FileBytes contents{std::unique_ptr<unsigned char[]>(new unsigned char[std::max<std::size_t>(fileSize, 1)]), 0,
                       nullptr, PictureHeader()};
    auto readUpTo = [&](std::size_t size) {
        const std::size_t held = contents.size;
        if (size > held &&
            opened.file->Read(contents.data.get() + held, size - held) != static_cast<ssize_t>(size - held))
            Fail("the picture cannot be read");
        contents.size = size;
        Stamp("read");
    };
    readUpTo(std::min(fileSize, BMP_HEADERS_SIZE));
    contents.kind = &RecognisePictureKind(contents.data.get(), contents.size);
    for (;;)
    {
        contents.header = ReadPictureHeader(*contents.kind, contents.data.get(), contents.size,
                                            static_cast<long long>(fileSize));
        Stamp("judged");
        if (contents.header.verdict == PictureHeader::Verdict::Sound)
            break;
        if (contents.header.verdict == PictureHeader::Verdict::Refused || contents.header.bytesNeeded > fileSize)
            Fail("the picture's header is refused");
        readUpTo(std::min(fileSize, std::max(contents.header.bytesNeeded, 2 * contents.size)));
    }
    readUpTo(fileSize);
    return contents;
}

// The kind's decoder as the loader's dispatch calls it (DecodePicture),
// which tests what it decodes as it goes (a BMP's pixels, a PNG's data
// chunks), stamped "decoded" once the file's bytes are let go, as the
// loader lets them go when it returns.
wxImage Decode(FileBytes contents)
{
    std::string refusal;
    wxImage image = DecodePicture(*contents.kind, contents.data.get(), contents.size, contents.header, refusal);
    if (!refusal.empty() || !image.IsOk())
        Fail("the picture cannot be decoded");
    contents.data.reset();
    Stamp("decoded");
    return image;
}

// The picture's size in the window, as SplashFrame::PlaceEverything finds
// it before the window is on the screen (the frame's decoration is then
// the allowance), at a scale of 1.
wxSize ShownSize(const wxSize& picture)
{
    const wxSize room = wxDisplay(0u).GetClientArea().GetSize() -
                        wxSize(FRAME_ALLOWANCE_WIDTH, FRAME_ALLOWANCE_HEIGHT + CONTROL_BAND_HEIGHT);
    return FitPicture(picture, room);
}

void WriteStamps(const wxString& path)
{
    FILE* out = std::fopen(path.utf8_str(), "w");
    if (out == nullptr)
        Fail("the stamps cannot be written");
    for (const auto& [name, at] : Stamps())
        std::fprintf(out, "%s %lld\n", name.c_str(), at);
    std::fclose(out);
}

class StagesApp : public wxApp
{
public:
    bool OnInit() override
    {
        Stamp("toolkit");
        if (argc < 4)
            Fail("usage: picture_stages DIRECTORY NAME STAMPS [--loader]");
        m_stampsPath = argv[3];
        const Settings settings;
        const auto directory = std::make_shared<const platform::HeldDirectory>(argv[1]);
        wxImage image;
        if (argc > 4 && argv[4] == "--loader")
        {
            image = LoadSplashPicture(*directory, argv[2]);
            Stamp("loaded");
        }
        else
            image = Decode(ReadPicture(*directory, argv[2]));
        if (!image.IsOk())
            Fail("no picture");

        // Resampled once before the window is made, where the picture does
        // not fit the screen; the window then shows it as it is.
        const wxSize shown = ShownSize(image.GetSize());
        if (shown != image.GetSize())
            image = ResampledPicture(image, shown);
        Stamp("resampled");
        SplashPicture picture(image, directory, DoubleSizePictureName(argv[2]));
        image = wxImage();
        // The bitmap the window's constructor asks for, made first here so
        // that it can be stamped apart: the window then finds it made. The
        // pictures measured are opaque: the background is never used.
        picture.BitmapFor(shown, 1.0, *wxWHITE);
        Stamp("bitmap");

        SplashFrame* frame = new SplashFrame(nullptr, picture, settings, directory, SplashFrame::MarkerUse::Never);
        Stamp("window");
        // The window must have found the picture's size as ShownSize did,
        // or it made a bitmap of its own.
        if (frame->GetClientSize().y != shown.y + CONTROL_BAND_HEIGHT)
            Fail("the window's picture is not the one stamped");
        frame->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            if (!m_painting)
            {
                m_painting = true;
                Stamp("paint");
                CallAfter([this] {
                    Stamp("painted");
                    WriteStamps(m_stampsPath);
                });
            }
            event.Skip();
        });
        SetTopWindow(frame);
        return true;
    }

private:
    wxString m_stampsPath;
    bool m_painting = false;
};

} // namespace

wxIMPLEMENT_APP(StagesApp);
