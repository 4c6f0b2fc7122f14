#pragma once

#include <wx/image.h>
#include <wx/stream.h>

// The toolkit's BMP reader, which the program no longer uses: the picture
// probe and the fuzz target decode each file the structure check lets
// through with it too, and compare its pixels with the decoder's
// (bmp_decoder.h). The probe links toolkit_bmp_reader.cpp; the fuzz target
// links a copy of the toolkit's reader compiled with the sanitizers instead.

// Reads a BMP file from a stream that can seek.
bool ReadBmpStream(wxImage& image, wxInputStream& stream);
