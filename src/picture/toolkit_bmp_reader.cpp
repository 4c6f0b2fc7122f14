#include "picture/bmp_reader.h"

bool ReadBmpFile(wxImage& image, const wxString& path)
{
    return image.LoadFile(path, wxBITMAP_TYPE_BMP);
}

bool ReadBmpStream(wxImage& image, wxInputStream& stream)
{
    return image.LoadFile(stream, wxBITMAP_TYPE_BMP);
}
