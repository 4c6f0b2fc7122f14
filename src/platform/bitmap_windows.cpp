#include "platform/platform.h"

namespace platform
{

// A DIB section is the toolkit's own copy of the image; a picture over the
// bound is one already (wxMSW keeps a large DIB as it is).
wxBitmap ScreenBitmap(const wxImage& image, double logicalScale)
{
    return wxBitmap(image, wxBITMAP_SCREEN_DEPTH, logicalScale);
}

} // namespace platform
