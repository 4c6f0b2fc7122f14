#include "splash/splash_picture.h"

#include "picture/picture_loader.h"
#include "splash/picture_resample.h"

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

const wxBitmap& SplashPicture::BitmapFor(const wxSize& pixels, double logicalScale)
{
    if (m_ordinarySize == wxSize(0, 0) ||
        (m_bitmap.IsOk() && pixels == m_bitmapPixels && logicalScale == m_bitmapScale))
        return m_bitmap;

    const wxImage& source = SourceFor(pixels);
    const bool asItIs = source.GetSize() == pixels;
    // Resampled once here, not stretched by the platform when drawing: a
    // stretch picks pixels and blurs or jags the picture.
    m_bitmap = platform::ScreenBitmap(asItIs ? source : ResampledPicture(source, pixels), logicalScale);
    m_bitmapPixels = pixels;
    m_bitmapScale = logicalScale;
    if (asItIs && &source == &m_ordinary)
    {
        m_ordinary.Destroy();
        m_ordinaryOnlyInBitmap = true;
    }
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
