#include "splash/splash_picture.h"

#include "picture/picture_loader.h"

SplashPicture::SplashPicture(const wxImage& ordinary, const wxString& doubleSizePath)
    : m_ordinary(ordinary),
      m_doubleSizePath(doubleSizePath),
      m_doubleSizeRead(false),
      m_bitmapScale(0)
{
}

wxSize SplashPicture::Size() const
{
    // Asking an empty image for its size trips a debug assertion.
    return m_ordinary.IsOk() ? m_ordinary.GetSize() : wxSize(0, 0);
}

const wxBitmap& SplashPicture::BitmapFor(const wxSize& pixels, double logicalScale)
{
    if (!m_ordinary.IsOk() || (m_bitmap.IsOk() && pixels == m_bitmapPixels && logicalScale == m_bitmapScale))
        return m_bitmap;

    const wxImage& source = SourceFor(pixels);
    // The toolkit's resampling, not the platform's stretch when drawing: a
    // stretch picks pixels and blurs or jags the picture.
    const wxImage image = source.GetSize() == pixels ? source : source.Scale(pixels.x, pixels.y, wxIMAGE_QUALITY_HIGH);
    m_bitmap = wxBitmap(image, wxBITMAP_SCREEN_DEPTH, logicalScale);
    m_bitmapPixels = pixels;
    m_bitmapScale = logicalScale;
    return m_bitmap;
}

const wxImage& SplashPicture::SourceFor(const wxSize& pixels)
{
    const wxSize ordinary = m_ordinary.GetSize();
    if (pixels.x <= ordinary.x && pixels.y <= ordinary.y)
        return m_ordinary;
    if (!m_doubleSizeRead)
    {
        m_doubleSizeRead = true;
        m_doubleSize = LoadDoubleSizePicture(m_doubleSizePath, m_ordinary);
    }
    return m_doubleSize.IsOk() ? m_doubleSize : m_ordinary;
}
