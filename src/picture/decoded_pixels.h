#pragma once

#include "picture/picture_bounds.h"

#include <cstddef>

// What the PNG and JPEG decoders hand back: plain memory from malloc, so
// that the decoders' C-style code (setjmp, longjmp) owns nothing with a
// destructor and wxImage can take the buffers over as they are. `alpha` is
// null for an opaque picture; `reason` says why a decoding failed, and
// what the maker can do about it when `reasonSaysWhatToDo` (otherwise the
// loader adds that the picture can be saved again).
struct DecodedPixels
{
    int width;
    int height;
    unsigned char* rgb;   // width x height x 3
    unsigned char* alpha; // width x height, or null
    char reason[256];
    bool reasonSaysWhatToDo;
};
