#pragma once
// A reference for what a fragment shader sees: the test's input picture as a texture of
// 0..1 colours, read the way OpenGL reads a texture with linear filtering and edge
// clamping, at the texture coordinate of a pixel centre (t = 0 at the top row, as the
// frame is uploaded top row first and drawn upright).
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "PluginHostTest.h"

namespace neighbourhoodtest {
using namespace lxplugintest;

// Red, green, blue, alpha.
using Colour = std::array<double, 4>;

inline Colour operator+(const Colour& a, const Colour& b)
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]};
}
inline Colour operator-(const Colour& a, const Colour& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3]};
}
inline Colour operator*(const Colour& a, double k) { return {a[0] * k, a[1] * k, a[2] * k, a[3] * k}; }
inline Colour operator*(double k, const Colour& a) { return a * k; }

// The 8-bit pixel a 0..1 colour is stored as.
inline Rgba stored(const Colour& c) { return Rgba{level(c[0]), level(c[1]), level(c[2]), level(c[3])}; }

class TextureSampler {
public:
    explicit TextureSampler(const lxhost::Picture& picture) : m_Width(picture.width()), m_Height(picture.height())
    {
        m_Texels.reserve(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height));
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x) {
                const Rgba p = pixelOf(picture, x, y);
                m_Texels.push_back({p.r / 255.0, p.g / 255.0, p.b / 255.0, p.a / 255.0});
            }
    }

    int width() const { return m_Width; }
    int height() const { return m_Height; }

    // The texture coordinate of the centre of pixel (x, y).
    double s(int x) const { return (x + 0.5) / m_Width; }
    double t(int y) const { return (y + 0.5) / m_Height; }

    Colour texel(int x, int y) const
    {
        x = std::clamp(x, 0, m_Width - 1);
        y = std::clamp(y, 0, m_Height - 1);
        return m_Texels[static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)];
    }

    // Linear filtering between the four nearest texel centres; beyond the edges the edge
    // texels repeat.
    Colour sample(double s, double t) const
    {
        const double u = s * m_Width - 0.5;
        const double v = t * m_Height - 0.5;
        const double x0 = std::floor(u), y0 = std::floor(v);
        const double fx = u - x0, fy = v - y0;
        const int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
        const Colour top = texel(ix, iy) * (1.0 - fx) + texel(ix + 1, iy) * fx;
        const Colour bottom = texel(ix, iy + 1) * (1.0 - fx) + texel(ix + 1, iy + 1) * fx;
        return top * (1.0 - fy) + bottom * fy;
    }

private:
    int m_Width, m_Height;
    std::vector<Colour> m_Texels;
};

// A picture whose levels vary from pixel to pixel without a pattern that an average
// over a block would keep (so a block average and a centre sample differ).
inline lxhost::Picture scatteredPicture(int width, int height, int low = 20, int span = 200)
{
    lxhost::Picture picture(width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setPixel(picture, x, y,
                     {low + (37 * x + 91 * y) % span, low + (53 * x + 17 * y * y) % span,
                      low + (11 * x * x + 29 * y) % span, 255});
    return picture;
}

// Every pixel of the rendered picture against the reference, within one level; stops at
// the first few differences so that a wrong picture gives a short report.
template <class Reference>
void expectPictureNear(const lxhost::Picture& got, Reference&& reference)
{
    int failures = 0;
    for (int y = 0; y < got.height() && failures < 5; ++y)
        for (int x = 0; x < got.width() && failures < 5; ++x) {
            const Rgba g = pixelOf(got, x, y);
            const Rgba w = reference(x, y);
            if (std::abs(g.r - w.r) > 1 || std::abs(g.g - w.g) > 1 || std::abs(g.b - w.b) > 1 ||
                std::abs(g.a - w.a) > 1) {
                ++failures;
                ADD_FAILURE() << "pixel " << x << "," << y << ": got " << g.r << "," << g.g << "," << g.b << "," << g.a
                              << " want " << w.r << "," << w.g << "," << w.b << "," << w.a;
            }
        }
}

} // namespace neighbourhoodtest
