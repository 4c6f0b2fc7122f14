#include "splash/picture_resample.h"

#include <algorithm>
#include <vector>

// The bicubic weights and offsets mirror wxImage::ResampleBicubic of
// wxWidgets 3.2.2 (src/common/image.cpp): the same cubic B-spline, the same
// mapping of the first and last pixels onto each other, the same clamping at
// the edges, and alpha weighting the colours. What differs is the order of
// the sums: each source row is first resampled across (four samples a
// pixel), then four of those rows down, instead of 16 samples a pixel.

namespace
{

struct Taps
{
    double weight[4];
    int offset[4];
};

double SplineCube(double value)
{
    return value <= 0.0 ? 0.0 : value * value * value;
}

double SplineWeight(double value)
{
    return (SplineCube(value + 2) - 4 * SplineCube(value + 1) + 6 * SplineCube(value) - 4 * SplineCube(value - 1)) /
           6;
}

std::vector<Taps> TapsAlong(int oldLength, int newLength)
{
    std::vector<Taps> taps(static_cast<std::size_t>(newLength));
    const double scale = newLength > 1 ? static_cast<double>(oldLength - 1) / (newLength - 1) : 0.0;
    for (int to = 0; to < newLength; ++to)
    {
        const double from = newLength > 1 ? to * scale : (oldLength - 1) / 2.0;
        const double fraction = from - static_cast<int>(from);
        Taps& tap = taps[static_cast<std::size_t>(to)];
        for (int k = -1; k <= 2; ++k)
        {
            tap.offset[k + 1] = from + k < 0.0 ? 0 : from + k >= oldLength ? oldLength - 1 : static_cast<int>(from + k);
            tap.weight[k + 1] = SplineWeight(k - fraction);
        }
    }
    return taps;
}

// A value of the sums as a channel: rounded as the toolkit rounds, held to
// 0..255 so that no rounding can take the conversion out of range.
unsigned char Channel(double value, double roundBy)
{
    return static_cast<unsigned char>(std::clamp(value + roundBy, 0.0, 255.0));
}

// `Channels` is 3 for an opaque picture, 4 with alpha (the sums of the
// colours are then weighted by it): fixed at compile time, so that the
// compiler can unroll the inner loops.
template <int Channels>
class BicubicResampler
{
public:
    BicubicResampler(const wxImage& source, const wxSize& size)
        : m_source(source),
          m_width(source.GetWidth()),
          m_newWidth(size.x),
          m_across(TapsAlong(m_width, size.x)),
          m_down(TapsAlong(source.GetHeight(), size.y)),
          m_rows(4 * static_cast<std::size_t>(size.x) * Channels),
          m_rowHeld{-1, -1, -1, -1}
    {
    }

    void Into(wxImage& target)
    {
        unsigned char* rgb = target.GetData();
        unsigned char* alpha = Channels == 4 ? target.GetAlpha() : nullptr;
        const std::size_t values = static_cast<std::size_t>(m_newWidth) * Channels;
        std::vector<double> sums(values);
        for (const Taps& down : m_down)
        {
            const double* rows[4];
            for (int k = 0; k < 4; ++k)
                rows[k] = Row(down.offset[k]);
            // One pass along the whole row: a loop the compiler vectorises.
            for (std::size_t i = 0; i < values; ++i)
                sums[i] = down.weight[0] * rows[0][i] + down.weight[1] * rows[1][i] + down.weight[2] * rows[2][i] +
                          down.weight[3] * rows[3][i];
            for (int x = 0; x < m_newWidth; ++x)
            {
                Store(&sums[static_cast<std::size_t>(x) * Channels], rgb, alpha);
                rgb += 3;
                if (alpha)
                    ++alpha;
            }
        }
    }

private:
    // Source row `y` resampled across; each is computed once while the rows
    // below need it (the offsets never go back up).
    const double* Row(int y)
    {
        const int slot = y % 4;
        double* row = &m_rows[static_cast<std::size_t>(slot) * m_newWidth * Channels];
        if (m_rowHeld[slot] == y)
            return row;
        m_rowHeld[slot] = y;
        const unsigned char* rgb = m_source.GetData() + static_cast<std::size_t>(y) * m_width * 3;
        const unsigned char* alpha =
            Channels == 4 ? m_source.GetAlpha() + static_cast<std::size_t>(y) * m_width : nullptr;
        for (int x = 0; x < m_newWidth; ++x)
        {
            const Taps& across = m_across[static_cast<std::size_t>(x)];
            double sums[4] = {0, 0, 0, 0};
            for (int i = 0; i < 4; ++i)
            {
                const int from = across.offset[i];
                const double weight = across.weight[i];
                const double opacity = alpha ? alpha[from] : 1.0;
                for (int c = 0; c < 3; ++c)
                    sums[c] += rgb[3 * from + c] * weight * opacity;
                if (alpha)
                    sums[3] += opacity * weight;
            }
            std::copy(sums, sums + Channels, row + static_cast<std::size_t>(x) * Channels);
        }
        return row;
    }

    void Store(const double* sums, unsigned char* rgb, unsigned char* alpha) const
    {
        if (!alpha)
        {
            for (int c = 0; c < 3; ++c)
                rgb[c] = Channel(sums[c], 0.5);
            return;
        }
        for (int c = 0; c < 3; ++c)
            rgb[c] = sums[3] != 0 ? Channel(sums[c] / sums[3], 0.5) : 0;
        *alpha = Channel(sums[3], 0.0);
    }

    const wxImage& m_source;
    const int m_width;
    const int m_newWidth;
    const std::vector<Taps> m_across;
    const std::vector<Taps> m_down;
    std::vector<double> m_rows;
    int m_rowHeld[4];
};

} // namespace

wxImage ResampledPicture(const wxImage& source, const wxSize& size)
{
    // The toolkit's Scale gives no picture for a side of no pixels (the
    // resampler below would index its empty rows), and the picture itself at
    // its own size (the B-spline would blur it).
    if (size.x <= 0 || size.y <= 0)
        return wxImage();
    if (size == source.GetSize())
        return source;
    if (size.x < source.GetWidth() && size.y < source.GetHeight())
        return source.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    wxImage target(size, false);
    if (source.HasAlpha())
    {
        target.SetAlpha();
        BicubicResampler<4>(source, size).Into(target);
    }
    else
        BicubicResampler<3>(source, size).Into(target);
    return target;
}
