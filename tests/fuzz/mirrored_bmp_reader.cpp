// The fuzz target's stand-in for src/picture/toolkit_bmp_reader.cpp: the same
// calls, but into the toolkit's own BMP reader compiled into the fuzz target
// with the sanitizers (src/common/imagbmp.cpp of the installed toolkit's
// Debian source, see tests/CMakeLists.txt). Its classes are renamed there, so
// wxBMPHandler below is that copy, not the shared library's.
// Follows wxImage::LoadFile for a stream.
#include "picture/bmp_reader.h"

#include <wx/imagbmp.h>
#include <wx/intl.h>
#include <wx/log.h>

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
