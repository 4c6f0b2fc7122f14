#pragma once

#include <wx/image.h>

// `source` resampled to `size` with the toolkit's best quality
// (wxIMAGE_QUALITY_HIGH): a box average when both sides shrink, otherwise
// the toolkit's bicubic B-spline. The bicubic one is computed here, a row at
// a time in two passes, because the toolkit's takes 16 samples a pixel and
// needs seconds for a window of an 8K screen; the pixels are the toolkit's
// but for rounding (one step of 255 at most).
wxImage ResampledPicture(const wxImage& source, const wxSize& size);
