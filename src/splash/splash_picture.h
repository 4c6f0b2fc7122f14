#pragma once

#include "platform/platform.h"

#include <memory>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/image.h>
#include <wx/string.h>

// The splash picture in the pixels a window needs: the ordinary picture, the
// mod's double-size copy when there is one, and the bitmap last made from
// them. The double-size file is read only when a window first needs more
// pixels than the ordinary picture has, so a start at 100 % reads exactly
// what it always did.
class SplashPicture
{
public:
    // `ordinary` may be empty (a missing or damaged picture): the picture is
    // then 0 x 0 and there is nothing to draw. The double-size copy is
    // `doubleSizeName` in `directory`, the ordinary picture's.
    SplashPicture(const wxImage& ordinary, std::shared_ptr<const platform::HeldDirectory> directory,
                  const wxString& doubleSizeName);

    // The ordinary picture's size: the window's, in device-independent
    // pixels, where the screen has room for it.
    wxSize Size() const;

    // A bitmap of `pixels` for a window whose logical pixels are
    // `logicalScale` of the screen's (the toolkit's content scale factor):
    // the ordinary or the double-size picture when one has exactly that
    // size, else the better of them resampled with the toolkit's best
    // quality (picture_resample.h), once per size asked for. A picture with
    // alpha is composited over `background`, the window's colour behind it,
    // as the bitmap is made. Not valid when the picture is empty.
    const wxBitmap& BitmapFor(const wxSize& pixels, double logicalScale, const wxColour& background);

private:
    const wxImage& SourceFor(const wxSize& pixels);

    // Once the bitmap holds the ordinary picture as it is, the image is let
    // go (a picture at the size bound is tens of megabytes) and taken back
    // from the bitmap should another scale need it.
    wxImage m_ordinary;
    wxSize m_ordinarySize;
    bool m_ordinaryOnlyInBitmap;
    std::shared_ptr<const platform::HeldDirectory> m_directory;
    wxString m_doubleSizeName;
    bool m_doubleSizeRead;
    wxImage m_doubleSize;

    wxBitmap m_bitmap;
    wxSize m_bitmapPixels;
    double m_bitmapScale;
};
