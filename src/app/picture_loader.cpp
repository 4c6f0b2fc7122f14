#include "app/picture_loader.h"

#include "app/bmp_structure.h"

#include <vector>

#include <wx/file.h>
#include <wx/intl.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/mstream.h>

wxImage LoadSplashPicture(const wxString& path)
{
    wxImage image;
    if (!wxFileExists(path))
    {
        // The toolkit's loader says why in its own words.
        image.LoadFile(path, wxBITMAP_TYPE_BMP);
        return image;
    }

    wxFile file(path);
    const wxFileOffset length = file.IsOpened() ? file.Length() : wxInvalidOffset;
    if (length == wxInvalidOffset)
        return image;
    std::vector<unsigned char> contents(static_cast<std::size_t>(length));
    if (file.Read(contents.data(), contents.size()) != static_cast<ssize_t>(contents.size()))
    {
        wxLogError("Can't load image from file '%s': the file could not be read.", path);
        return image;
    }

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
    if (!image.LoadFile(stream, wxBITMAP_TYPE_BMP))
    {
        image.Destroy();
        wxLogError(_("Failed to load image from file \"%s\"."), path);
    }
    return image;
}
