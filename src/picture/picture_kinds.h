#pragma once

#include "picture/picture_headers.h"

#include <cstddef>
#include <string>

#include <wx/image.h>

// The kinds of picture file the loader tells apart, one row each in
// picture_kinds.cpp's table: how a file of the kind is recognised by its
// first bytes (a mod maker's file name may say otherwise: a PNG saved as
// yorvex1.bmp, and the content is what the decoders will read), how its
// header is judged before the rest is read, how the whole file is decoded,
// and for a kind the front end does not show, the words that refuse it.
// The dispatch below is the only caller of a row's functions: a new kind is
// a row, with its header read and its decoder.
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
    PictureHeader (*readHeader)(const unsigned char* data, std::size_t size, long long fileSize);

    // The whole file in memory, with what its header read made of it: the
    // picture, or an empty image and the refusal in `refusal`. An empty
    // refusal with the empty image says the decoder gave up with the
    // toolkit reader's own words, or none.
    wxImage (*decode)(const unsigned char* data, std::size_t size, const PictureHeader& header,
                      std::string& refusal);
};

// Enough leading bytes to tell every kind apart.
constexpr std::size_t PICTURE_SIGNATURE_SIZE = 12;

// The row of the file whose first `size` bytes are in `data` (all of it
// when shorter than PICTURE_SIGNATURE_SIZE): every file has one, the last
// row being the file of no kind the front end knows.
const PictureKind& RecognisePictureKind(const unsigned char* data, std::size_t size);

// The kind's judgement of the header in the first `size` bytes of a file of
// `fileSize` bytes. A kind the front end does not show is refused with its
// words, once the file is held to the largest BMP's length (a file whose
// headers say nothing to bound it by).
PictureHeader ReadPictureHeader(const PictureKind& kind, const unsigned char* data, std::size_t size,
                                long long fileSize);

// The whole file, whose header ReadPictureHeader has let through, decoded
// by its kind: the picture, or the empty image with the refusal in
// `refusal` (empty when the decoder logged the toolkit reader's words).
wxImage DecodePicture(const PictureKind& kind, const unsigned char* data, std::size_t size,
                      const PictureHeader& header, std::string& refusal);
