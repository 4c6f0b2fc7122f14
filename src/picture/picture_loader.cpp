#include "picture/picture_loader.h"

#include "picture/bmp_reader.h"
#include "picture/bmp_structure.h"

#include <algorithm>
#include <vector>

#include <wx/file.h>
#include <wx/intl.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace
{

bool ReadFully(wxFile& file, unsigned char* buffer, std::size_t size, const wxString& path)
{
    if (size == 0 || file.Read(buffer, size) == static_cast<ssize_t>(size))
        return true;
    wxLogError("Can't load image from file '%s': the file could not be read.", path);
    return false;
}

} // namespace

wxImage LoadSplashPicture(const wxString& path)
{
    wxImage image;
    if (!wxFileExists(path))
    {
        // The toolkit's loader says why in its own words.
        ReadBmpFile(image, path);
        return image;
    }

    wxFile file(path);
    const wxFileOffset length = file.IsOpened() ? file.Length() : wxInvalidOffset;
    if (length == wxInvalidOffset)
        return image;
    const std::size_t fileSize = static_cast<std::size_t>(length);

    // The headers alone rule out most damage, and a file too large for its
    // picture, before anything more is read.
    std::vector<unsigned char> start(std::min(fileSize, BMP_HEADERS_SIZE));
    if (!ReadFully(file, start.data(), start.size(), path))
        return image;
    const std::string damage = FindBmpDamage(start.data(), start.size(), fileSize);
    if (!damage.empty())
    {
        wxLogError("Can't load image from file '%s': %s.", path, wxString(damage));
        return image;
    }
    // A picture without a colour table has neither runs nor palette indexes
    // to check: the toolkit reads its pixels straight from the file instead
    // of from a copy of it.
    if (!BmpNeedsWholeFile(start.data(), start.size()))
    {
        // A file cut short leaves a half-read picture behind; show none.
        if (!ReadBmpFile(image, path))
            image.Destroy();
        return image;
    }

    std::vector<unsigned char> contents(fileSize);
    std::copy(start.begin(), start.end(), contents.begin());
    if (!ReadFully(file, contents.data() + start.size(), fileSize - start.size(), path))
        return image;
    return DecodeSplashPicture(contents.data(), contents.size(), path);
}

wxImage DecodeSplashPicture(const unsigned char* contents, std::size_t size, const wxString& path)
{
    wxImage image;
    // The toolkit's BMP reader trusts what the file says; a damaged file
    // could make it write outside the picture.
    const std::string damage = FindBmpDamage(contents, size);
    if (!damage.empty())
    {
        wxLogError("Can't load image from file '%s': %s.", path, wxString(damage));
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
