#pragma once

#include <cstddef>

// The limits a decoder holds a picture to. The program always uses the
// defaults (a splash's bound); only the fuzzers' positive controls pass
// larger ones, to show that their allocation limit catches what the size
// check prevents.
struct PictureBounds
{
    long long maxSide;
    long long maxPixels;
};

// The splash's bound, shared by every format (bmp_structure.h says why).
PictureBounds SplashPictureBounds();

// What the PNG and JPEG decoders hand back: plain memory from malloc, so
// that the decoders' C-style code (setjmp, longjmp) owns nothing with a
// destructor and wxImage can take the buffers over as they are. `alpha` is
// null for an opaque picture; `reason` says why a decoding failed.
struct DecodedPixels
{
    int width;
    int height;
    unsigned char* rgb;   // width x height x 3
    unsigned char* alpha; // width x height, or null
    char reason[256];
};
