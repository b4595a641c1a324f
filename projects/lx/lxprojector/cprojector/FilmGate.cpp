#include "FilmGate.h"

namespace allplugins {

float filmShare(FilmRandom& random)
{
    const float hundredths = static_cast<float>(random() % 100) / 100.0f;
    return static_cast<float>(hundredths + 0.001);
}

float lampBrightness(float lampMinimumPercent, float share)
{
    const float minimum = lampMinimumPercent / 100.0f;
    return minimum + (1.0f - minimum) * share;
}

bool jittersOnFrame(int frame, int still, int jitter)
{
    // Widened: two stored lengths near the top of the int range would overflow their sum.
    const long long cycle = static_cast<long long>(still) + jitter;
    if (cycle < 1)
        return false;
    return frame % cycle >= still;
}

std::array<GateQuad, 5> filmGateQuads(int width, int height, float left, float top, float right, float bottom, float dx,
                                      float dy)
{
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Exact halves: the quads then cover the surface pixel for pixel also on odd sizes,
    // where whole halves would shift the picture by half a pixel and soften it.
    const float hw = w / 2.0f, hh = h / 2.0f;
    auto vertex = [&](float x, float y, float sx, float ty) { return GateVertex{x - hw, y - hh, sx / w, ty / h}; };
    const GateVertex o00 = vertex(0, 0, 0, 0), o10 = vertex(w, 0, w, 0), o11 = vertex(w, h, w, h),
                     o01 = vertex(0, h, 0, h);
    // The region's corners stand at their moved place and show the picture moved once more.
    auto inner = [&](float x, float y) { return vertex(x + dx, y + dy, x + 2 * dx, y + 2 * dy); };
    const GateVertex a = inner(left, top), b = inner(right, top), c = inner(right, bottom), d = inner(left, bottom);
    return {{{o00, o10, b, a}, {o11, o01, d, c}, {o10, o11, c, b}, {o00, a, d, o01}, {a, b, c, d}}};
}

} // namespace allplugins
