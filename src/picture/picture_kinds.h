#pragma once

#include "picture/bmp_structure.h"
#include "picture/picture_bounds.h"
#include "picture/picture_headers.h"

#include <cstddef>
#include <string>

#include <wx/image.h>

// The kinds of picture file the loader tells apart, one row each: how a
// file of the kind is recognised by its first bytes (a mod maker's file name
// may say otherwise: a PNG saved as yorvex1.bmp, and the content is what
// the decoders will read), how its header is judged before the rest is
// read, and how the whole file is decoded. A new kind is a row and its
// functions; the loader's one dispatch (picture_loader.cpp) does the rest.
struct PictureKind
{
    // For a kind the front end does not show, what the file is, as its
    // refusal says it ("the file is a GIF picture"), so that the mod maker
    // knows what they have; null for the kinds it shows, which have the two
    // functions below (the others have neither).
    const char* unshown;
    bool (*recognise)(const unsigned char* data, std::size_t size);

    // `data` holds the first `size` bytes of a file of `fileSize` bytes:
    // whether the whole file may be read (Sound), is refused from its
    // header, or more of it is needed to tell.
    PictureHeader (*readHeader)(const unsigned char* data, std::size_t size, long long fileSize,
                                const PictureBounds& bounds);

    // The whole file in memory: the picture, or an empty image and the
    // refusal in `refusal`. An empty refusal with the empty image says the
    // decoder gave up with the toolkit reader's own words, or none.
    wxImage (*decode)(const unsigned char* data, std::size_t size, const PictureBounds& bounds, RleDeltaWalk deltas,
                      std::string& refusal);
};

// Enough leading bytes to tell every kind apart.
constexpr std::size_t PICTURE_SIGNATURE_SIZE = 12;

// The row of the file whose first `size` bytes are in `data` (all of it
// when shorter than PICTURE_SIGNATURE_SIZE): every file has one, the last
// row being the file of no kind the front end knows.
const PictureKind& RecognisePictureKind(const unsigned char* data, std::size_t size);

// Why a file of a kind the front end does not show is refused, and what the
// mod maker can do about it.
std::string UnshownKindRefusal(const PictureKind& kind);
