#pragma once

#include <wx/image.h>
#include <wx/stream.h>

// The one step of the picture loading that is not ours: the toolkit's BMP
// reader, handed a file that the structure check has let through. The
// program links toolkit_bmp_reader.cpp; the fuzz target links a copy of the
// toolkit's reader compiled with the sanitizers instead, so that a fault
// inside the reader stops the fuzzer.

// Reads a BMP file from a stream that can seek.
bool ReadBmpStream(wxImage& image, wxInputStream& stream);
