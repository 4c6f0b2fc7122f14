#include "picture/picture_loader.h"

#include "picture/picture_bounds.h"
#include "picture/picture_kinds.h"
#include "platform/picture_memory.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace
{

// Leaves the elements a vector grows by uninitialised: the file's bytes
// overwrite them at once, and zeroing tens of megabytes first cost the
// largest BMP a fifth of its loading. The memory is a picture's
// (platform::AllocatePictureMemory).
template <typename T>
struct UninitialisedAllocator : std::allocator<T>
{
    template <typename U>
    struct rebind
    {
        using other = UninitialisedAllocator<U>;
    };

    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        void* memory = platform::AllocatePictureMemory(count * sizeof(T));
        if (memory == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }

    template <typename U>
    void construct(U* at) noexcept
    {
        ::new (static_cast<void*>(at)) U;
    }
};

// A file's bytes as the loader reads them, in one copy.
using FileBytes = std::vector<unsigned char, UninitialisedAllocator<unsigned char>>;

void LogRefusal(const wxString& path, const wxString& why)
{
    wxLogError("Can't load image from file '%s': %s.", path, why);
}

bool ReadFully(wxFile& file, unsigned char* buffer, std::size_t size, const wxString& path)
{
    if (size == 0 || file.Read(buffer, size) == static_cast<ssize_t>(size))
        return true;
    LogRefusal(path, "the file could not be read");
    return false;
}

// Reads on from `contents` up to `size` bytes of the file.
bool ReadUpTo(wxFile& file, FileBytes& contents, std::size_t size, const wxString& path)
{
    const std::size_t held = contents.size();
    contents.resize(size);
    return ReadFully(file, contents.data() + held, size - held, path);
}

// The whole file, its header let through, decoded by its kind; the refusal
// or failure logged.
wxImage DecodeWithItsKind(const PictureKind& kind, const unsigned char* contents, std::size_t size,
                          const PictureHeader& header, const wxString& path)
{
    std::string refusal;
    const wxImage image = DecodePicture(kind, contents, size, header, refusal);
    if (!refusal.empty())
        LogRefusal(path, wxString(refusal));
    else if (!image.IsOk())
        // The BMP decoder's failures, in the toolkit reader's words, name no
        // file: say which.
        wxLogError(_("Failed to load image from file \"%s\"."), path);
    return image;
}

// A header the file holds too little of to judge.
const char* const HEADER_CUT_SHORT = "the file ends before its picture's header does";

enum class WhenMissing
{
    LogIt,
    SayNothing
};

// The picture's directory may be writable by others: whatever sits at the
// path is opened once, and only a regular file is read, from that one
// descriptor. The check and the reader see the same bytes. Null, with the
// reason logged (unless a missing file is no fault), when there is nothing
// to read.
std::unique_ptr<wxFile> OpenPicture(platform::OpenedFile opened, const wxString& path, WhenMissing whenMissing)
{
    if (opened.status == platform::OpenedFile::Status::Missing)
    {
        // The toolkit's own words for it.
        if (whenMissing == WhenMissing::LogIt)
            wxLogError(_("Can't load image from file '%s': file does not exist."), path);
        return nullptr;
    }
    if (!opened.file)
        LogRefusal(path, opened.reason);
    return std::move(opened.file);
}

bool LengthOf(wxFile& file, const wxString& path, std::size_t& fileSize)
{
    const wxFileOffset length = file.Length();
    if (length == wxInvalidOffset)
    {
        LogRefusal(path, "the file's length is unknown");
        return false;
    }
    // A 64-bit offset, and size_t is 64 bits wide on every platform built.
    static_assert(sizeof(std::size_t) >= sizeof(wxFileOffset), "a file's length must fit size_t");
    fileSize = static_cast<std::size_t>(length);
    return true;
}

// The headers alone rule out a picture larger than a splash can be, or a
// file larger or shorter than its picture, before anything more is read or
// a reader allocates the picture. Reads the first BMP_HEADERS_SIZE bytes,
// and on as far as the kind's header goes (a JPEG's frame header may follow
// EXIF and colour profiles). False, with the reason logged, when the file
// is refused; else `header` holds the kind's judgement, which its decoder
// takes.
bool ReadHeaders(wxFile& file, std::size_t fileSize, const wxString& path, FileBytes& contents,
                 const PictureKind*& kind, PictureHeader& header)
{
    contents.resize(std::min(fileSize, BMP_HEADERS_SIZE));
    if (!ReadFully(file, contents.data(), contents.size(), path))
        return false;
    kind = &RecognisePictureKind(contents.data(), contents.size());
    for (;;)
    {
        header = ReadPictureHeader(*kind, contents.data(), contents.size(), static_cast<long long>(fileSize));
        if (header.verdict == PictureHeader::Verdict::Sound)
            return true;
        if (header.verdict == PictureHeader::Verdict::Refused)
        {
            LogRefusal(path, wxString(header.refusal));
            return false;
        }
        if (header.bytesNeeded > fileSize)
        {
            LogRefusal(path, HEADER_CUT_SHORT);
            return false;
        }
        // At least doubling each time, so that many small segments take few
        // reads; the header walk refuses a file whose frame header lies past
        // the metadata allowed.
        if (!ReadUpTo(file, contents, std::min(fileSize, std::max(header.bytesNeeded, 2 * contents.size())), path))
            return false;
    }
}

// Open, measure, judge the headers, read the rest, decode: each step logs
// why it stops, and a stop gives the empty image.
wxImage LoadPicture(platform::OpenedFile opened, const wxString& path, WhenMissing whenMissing)
{
    const std::unique_ptr<wxFile> file = OpenPicture(std::move(opened), path, whenMissing);
    std::size_t fileSize = 0;
    FileBytes contents;
    const PictureKind* kind = nullptr;
    PictureHeader header;
    if (!file || !LengthOf(*file, path, fileSize) || !ReadHeaders(*file, fileSize, path, contents, kind, header) ||
        !ReadUpTo(*file, contents, fileSize, path))
        return wxImage();
    return DecodeWithItsKind(*kind, contents.data(), contents.size(), header, path);
}

} // namespace

wxImage LoadSplashPicture(const wxString& path)
{
    return LoadPicture(platform::OpenRegularFile(path, platform::LinkAtName::Follow), path, WhenMissing::LogIt);
}

wxImage LoadSplashPicture(const platform::HeldDirectory& directory, const wxString& name)
{
    return LoadPicture(platform::OpenRegularFile(directory, name, platform::LinkAtName::Follow),
                       directory.PathOf(name), WhenMissing::LogIt);
}

wxImage LoadDoubleSizePicture(const platform::HeldDirectory& directory, const wxString& name,
                              const wxImage& ordinary)
{
    const wxString path = directory.PathOf(name);
    wxImage image = LoadPicture(platform::OpenRegularFile(directory, name, platform::LinkAtName::Follow), path,
                                WhenMissing::SayNothing);
    if (!image.IsOk() || !ordinary.IsOk())
        return wxImage();
    // The size bound is the file's own, so twice a picture's size cannot
    // overflow: both sides are at most the bound's 4096 pixels.
    const wxSize wanted(2 * ordinary.GetWidth(), 2 * ordinary.GetHeight());
    if (image.GetSize() != wanted)
    {
        LogRefusal(path, wxString::Format("it is %d x %d pixels, not twice the picture's %d x %d",
                                          image.GetWidth(), image.GetHeight(), ordinary.GetWidth(),
                                          ordinary.GetHeight()));
        return wxImage();
    }
    return image;
}

wxImage DecodeSplashPicture(const unsigned char* contents, std::size_t size, const wxString& path)
{
    const PictureKind& kind = RecognisePictureKind(contents, size);
    const PictureHeader header = ReadPictureHeader(kind, contents, size, static_cast<long long>(size));
    if (header.verdict == PictureHeader::Verdict::Sound)
        return DecodeWithItsKind(kind, contents, size, header, path);
    LogRefusal(path, header.verdict == PictureHeader::Verdict::Refused ? wxString(header.refusal)
                                                                       : wxString(HEADER_CUT_SHORT));
    return wxImage();
}
