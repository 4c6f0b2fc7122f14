// The fuzz target's stand-in for src/picture/toolkit_bmp_reader.cpp: the same
// calls, but into the toolkit's own BMP reader compiled into the fuzz target
// with the sanitizers (src/common/imagbmp.cpp of the installed toolkit's
// Debian source, see tests/CMakeLists.txt). Its classes are renamed there, so
// wxBMPHandler below is that copy, not the shared library's.
// Follows wxImage::LoadFile for a file and for a stream.
#include "picture/bmp_reader.h"

#include <wx/filefn.h>
#include <wx/imagbmp.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

bool ReadBmpStream(wxImage& image, wxInputStream& stream)
{
    wxBMPHandler reader;
    if (stream.IsSeekable() && !reader.CanRead(stream))
    {
        wxLogError(_("This is not a %s."), reader.GetName());
        return false;
    }
    return reader.LoadFile(&image, stream, true, -1);
}

bool ReadBmpFile(wxImage& image, const wxString& path)
{
    if (!wxFileExists(path))
    {
        wxLogError(_("Can't load image from file '%s': file does not exist."), path);
        return false;
    }
    wxFileInputStream file(path);
    if (file.IsOk())
    {
        wxBufferedInputStream stream(file);
        if (ReadBmpStream(image, stream))
            return true;
    }
    wxLogError(_("Failed to load image from file \"%s\"."), path);
    return false;
}
