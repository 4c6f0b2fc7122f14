#include "platform/platform.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace platform
{

namespace
{

// The pixbuf holds a reference to the image's buffer: the image's data lives
// as long as the last of the image and the pixbuf.
void ReleaseImage(guchar* WXUNUSED(pixels), gpointer image)
{
    delete static_cast<wxImage*>(image);
}

} // namespace

// The toolkit's conversion (wxGTK 3.2's wxBitmap::CreateFromImage) copies
// the image into a new pixbuf, three bytes a pixel, row by row; an opaque
// image is already that, rows of three bytes a pixel, so a pixbuf over its
// buffer is the same picture without the copy. An image with alpha or a mask
// is kept apart by the toolkit (an alpha plane, a mask surface): it takes
// the toolkit's way (the splash composites its picture's alpha first).
wxBitmap ScreenBitmap(const wxImage& image, double logicalScale)
{
    if (!image.IsOk() || image.HasAlpha() || image.HasMask())
        return wxBitmap(image, wxBITMAP_SCREEN_DEPTH, logicalScale);

    const int width = image.GetWidth();
    const int height = image.GetHeight();
    wxImage* const held = new wxImage(image);
    GdkPixbuf* const pixbuf = gdk_pixbuf_new_from_data(held->GetData(), GDK_COLORSPACE_RGB, FALSE, 8, width,
                                                       height, width * 3, ReleaseImage, held);
    if (pixbuf == nullptr)
    {
        delete held;
        return wxBitmap(image, wxBITMAP_SCREEN_DEPTH, logicalScale);
    }
    // The bitmap takes the pixbuf's one reference.
    wxBitmap bitmap(pixbuf);
    bitmap.SetScaleFactor(logicalScale);
    return bitmap;
}

} // namespace platform
