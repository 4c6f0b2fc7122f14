#include "picture/picture_loader.h"

#include "picture/bmp_reader.h"
#include "picture/bmp_structure.h"
#include "picture/compressed_picture.h"
#include "picture/picture_format.h"
#include "platform/platform.h"

#include <algorithm>
#include <vector>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace
{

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
bool ReadUpTo(wxFile& file, std::vector<unsigned char>& contents, std::size_t size, const wxString& path)
{
    const std::size_t held = contents.size();
    contents.resize(size);
    return ReadFully(file, contents.data() + held, size - held, path);
}

// A PNG or JPEG file: its header first, read as far as it goes (a JPEG's
// frame header may follow EXIF and colour profiles), then, when the picture
// is within the bound and the file not much longer than it can be, the
// rest. False, with the reason logged, when the file is refused.
bool ReadCompressedPicture(wxFile& file, std::vector<unsigned char>& contents, std::size_t fileSize,
                           PictureFormat format, const wxString& path)
{
    for (;;)
    {
        const PictureHeader header =
            ReadCompressedPictureHeader(format, contents.data(), contents.size(), SplashPictureBounds());
        if (header.verdict == PictureHeader::Verdict::Refused)
        {
            LogRefusal(path, wxString(header.refusal));
            return false;
        }
        if (header.verdict == PictureHeader::Verdict::Sound)
        {
            const std::string tooLong = FileLengthRefusal(header, static_cast<long long>(fileSize));
            if (!tooLong.empty())
            {
                LogRefusal(path, wxString(tooLong));
                return false;
            }
            return ReadUpTo(file, contents, fileSize, path);
        }
        if (header.bytesNeeded > fileSize)
        {
            LogRefusal(path, "the file ends before its picture's header does");
            return false;
        }
        // At least doubling each time, so that many small segments take few
        // reads; the header walk refuses a file whose frame header lies past
        // the metadata allowed.
        if (!ReadUpTo(file, contents, std::min(fileSize, std::max(header.bytesNeeded, 2 * contents.size())), path))
            return false;
    }
}

// Every kind's decoding from memory: PNG and JPEG within `bounds`, BMP
// through the structure check (with its delta walk) and the toolkit's reader.
wxImage DecodePicture(const unsigned char* contents, std::size_t size, const wxString& path,
                      const PictureBounds& bounds, RleDeltaWalk deltas)
{
    wxImage image;
    const PictureFormat format = RecognisePictureFormat(contents, size);
    if (format == PictureFormat::Png || format == PictureFormat::Jpeg)
    {
        std::string refusal;
        image = DecodeCompressedPicture(format, contents, size, bounds, refusal);
        if (!refusal.empty())
            LogRefusal(path, wxString(refusal));
        return image;
    }
    if (format != PictureFormat::Bmp)
    {
        LogRefusal(path, wxString(UnshownFormatRefusal(format)));
        return image;
    }
    // The toolkit's BMP reader trusts what the file says; a damaged file
    // could make it write outside the picture.
    const BmpRefusal damage = FindBmpDamage(contents, size, size, deltas);
    if (damage.Refused())
    {
        LogRefusal(path, wxString(damage.reason));
        return image;
    }

    wxMemoryInputStream stream(contents, size);
    // A file cut short leaves a half-read picture behind; show none instead.
    // Reading from memory, the toolkit cannot name the file: say which.
    if (!ReadBmpStream(image, stream))
    {
        image.Destroy();
        wxLogError(_("Failed to load image from file \"%s\"."), path);
    }
    return image;
}

enum class WhenMissing
{
    LogIt,
    SayNothing
};

wxImage LoadPicture(const wxString& path, WhenMissing whenMissing)
{
    wxImage image;
    // The picture's directory may be writable by others: whatever sits at
    // the path is opened once, and only a regular file is read, from that
    // one descriptor. The check and the reader see the same bytes.
    platform::OpenedFile opened = platform::OpenRegularFile(path, platform::LinkAtName::Follow);
    if (opened.status == platform::OpenedFile::Status::Missing)
    {
        if (whenMissing == WhenMissing::SayNothing)
            return image;
        // The toolkit's own words for it.
        wxLogError(_("Can't load image from file '%s': file does not exist."), path);
        return image;
    }
    if (!opened.file)
    {
        LogRefusal(path, opened.reason);
        return image;
    }
    wxFile& file = *opened.file;
    const wxFileOffset length = file.Length();
    if (length == wxInvalidOffset)
    {
        LogRefusal(path, "the file's length is unknown");
        return image;
    }
    // A 64-bit offset, and size_t is 64 bits wide on every platform built.
    static_assert(sizeof(std::size_t) >= sizeof(wxFileOffset), "a file's length must fit size_t");
    const std::size_t fileSize = static_cast<std::size_t>(length);

    // The headers alone rule out a picture larger than a splash can be, or
    // a file larger or shorter than its picture, before anything more is
    // read or the reader allocates the picture.
    std::vector<unsigned char> contents(std::min(fileSize, BMP_HEADERS_SIZE));
    if (!ReadFully(file, contents.data(), contents.size(), path))
        return image;
    const PictureFormat format = RecognisePictureFormat(contents.data(), contents.size());
    if (format == PictureFormat::Png || format == PictureFormat::Jpeg)
    {
        if (!ReadCompressedPicture(file, contents, fileSize, format, path))
            return image;
        return DecodeSplashPicture(contents.data(), contents.size(), path);
    }
    const BmpRefusal damage = FindBmpDamage(contents.data(), contents.size(), fileSize);
    if (damage.Refused())
    {
        LogRefusal(path, wxString(damage.reason));
        return image;
    }
    // Headers the check cannot bound the file by (no BMP, or one the reader
    // refuses by itself): no picture the check lets through comes in a
    // longer file.
    if (length > MAX_BMP_FILE_SIZE)
    {
        LogRefusal(path, wxString::Format("the file is %lld bytes, larger than any picture it may hold",
                                          static_cast<long long>(length)));
        return image;
    }
    // Kinds the front end does not show are named, not handed to a reader.
    if (format != PictureFormat::Bmp)
    {
        LogRefusal(path, wxString(UnshownFormatRefusal(format)));
        return image;
    }

    if (!ReadUpTo(file, contents, fileSize, path))
        return image;
    return DecodeSplashPicture(contents.data(), contents.size(), path);
}

} // namespace

wxImage LoadSplashPicture(const wxString& path)
{
    return LoadPicture(path, WhenMissing::LogIt);
}

wxString DoubleSizePicturePath(const wxString& picturePath)
{
    wxFileName name(picturePath);
    name.SetName(name.GetName() + "@2x");
    return name.GetFullPath();
}

wxImage LoadDoubleSizePicture(const wxString& path, const wxImage& ordinary)
{
    wxImage image = LoadPicture(path, WhenMissing::SayNothing);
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

wxImage DecodeSplashPicture(const unsigned char* contents, std::size_t size, const wxString& path,
                            RleDeltaWalk deltas)
{
    return DecodePicture(contents, size, path, SplashPictureBounds(), deltas);
}

wxImage DecodeSplashPicture(const unsigned char* contents, std::size_t size, const wxString& path,
                            const PictureBounds& bounds)
{
    return DecodePicture(contents, size, path, bounds, RleDeltaWalk::StopPastLastRow);
}
