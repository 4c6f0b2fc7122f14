#include "splash/splash_picture.h"

#include "picture/picture_loader.h"
#include "splash/picture_resample.h"

#include <cstddef>
#include <utility>

namespace
{

// A picture with alpha as the window shows it: over the window's own colour,
// worked out once here rather than blended at every paint, and opaque, so
// that it takes the platform's way for an opaque bitmap (on GTK, drawn from
// the image's own buffer). Rounded to the nearest value, as the platforms'
// blending rounds.
wxImage OverBackground(wxImage image, const wxColour& background)
{
    if (!image.HasAlpha())
        return image;
    // Changed in place: copied first only if another image shares the pixels.
    image.UnShare();
    unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    const unsigned behind[3] = {background.Red(), background.Green(), background.Blue()};
    const std::size_t count = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    for (std::size_t i = 0; i < count; ++i, rgb += 3)
    {
        const unsigned opacity = alpha[i];
        if (opacity == 255)
            continue;
        for (int channel = 0; channel < 3; ++channel)
            rgb[channel] = static_cast<unsigned char>(
                (rgb[channel] * opacity + behind[channel] * (255 - opacity) + 127) / 255);
    }
    image.ClearAlpha();
    return image;
}

} // namespace

SplashPicture::SplashPicture(const wxImage& ordinary, std::shared_ptr<const platform::HeldDirectory> directory,
                             const wxString& doubleSizeName)
    : m_ordinary(ordinary),
      // Asking an empty image for its size trips a debug assertion.
      m_ordinarySize(ordinary.IsOk() ? ordinary.GetSize() : wxSize(0, 0)),
      m_ordinaryOnlyInBitmap(false),
      m_directory(std::move(directory)),
      m_doubleSizeName(doubleSizeName),
      m_doubleSizeRead(false),
      m_bitmapScale(0)
{
}

wxSize SplashPicture::Size() const
{
    return m_ordinarySize;
}

const wxBitmap& SplashPicture::BitmapFor(const wxSize& pixels, double logicalScale, const wxColour& background)
{
    if (m_ordinarySize == wxSize(0, 0) ||
        (m_bitmap.IsOk() && pixels == m_bitmapPixels && logicalScale == m_bitmapScale))
        return m_bitmap;

    const wxImage& source = SourceFor(pixels);
    const bool asItIs = source.GetSize() == pixels;
    // Resampled once here, not stretched by the platform when drawing: a
    // stretch picks pixels and blurs or jags the picture.
    wxImage shown = asItIs ? source : ResampledPicture(source, pixels);
    if (asItIs && &source == &m_ordinary)
    {
        // The bitmap holds the pixels from here on; `shown` is their one
        // image, so they are composited in place.
        m_ordinary.Destroy();
        m_ordinaryOnlyInBitmap = true;
    }
    m_bitmap = platform::ScreenBitmap(OverBackground(std::move(shown), background), logicalScale);
    m_bitmapPixels = pixels;
    m_bitmapScale = logicalScale;
    return m_bitmap;
}

const wxImage& SplashPicture::SourceFor(const wxSize& pixels)
{
    if (m_ordinaryOnlyInBitmap)
    {
        m_ordinary = m_bitmap.ConvertToImage();
        m_ordinaryOnlyInBitmap = false;
    }
    if (pixels.x <= m_ordinarySize.x && pixels.y <= m_ordinarySize.y)
        return m_ordinary;
    if (!m_doubleSizeRead)
    {
        m_doubleSizeRead = true;
        m_doubleSize = LoadDoubleSizePicture(*m_directory, m_doubleSizeName, m_ordinary);
    }
    return m_doubleSize.IsOk() ? m_doubleSize : m_ordinary;
}
