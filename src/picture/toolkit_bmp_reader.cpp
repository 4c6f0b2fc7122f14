/*
 * Leaves BMP decoding to wxImage's own loader and returns its verdict.
 */
#include "picture/bmp_reader.h"

bool ReadBmpStream(wxImage& image, wxInputStream& stream)
{
    return image.LoadFile(stream, wxBITMAP_TYPE_BMP);
}
