#pragma once

#include "picture/picture_bounds.h"

#include <cstddef>
#include <cstdio>
#include <string>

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

// The decoders' own judgement of the size the library read, beside the
// header's (which has the same cap): true, with the refusal in `out`, for a
// picture larger than a splash can be. It returns before the caller jumps
// out of the library, so that no string is left behind by the jump.
inline bool RefusedAsTooLarge(long long width, long long height, DecodedPixels* out)
{
    const std::string tooLarge = PictureSizeRefusal(width, height);
    if (tooLarge.empty())
        return false;
    std::snprintf(out->reason, sizeof out->reason, "%s", tooLarge.c_str());
    out->reasonSaysWhatToDo = true;
    return true;
}
