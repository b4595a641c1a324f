/*
 * Computes the vertices of the glass pane as plain numbers, without calling OpenGL. paneFrame
 * turns the handles and the page's values into one PaneFrame, and the quad functions work from
 * that frame alone, plus the brightness for the highlight. Strips, double image and highlight
 * therefore cover the same outlines and differ in texture coordinates, shades and alphas. The
 * order of quads and vertices is the order in which the renderer draws them.
 */
#include "GlassBevelQuads.h"

namespace allplugins::glassbevel {

// Width and height are divisors and must not be zero. In a 1000 by 500 picture, corners at (100,
// 450) and (900, 50) with the inner handle at X 880 give x0 = -400, x1 = 400, y0 = 200, y1 = -200,
// b = 20, du = 0.02 and dv = 0.04.
PaneFrame paneFrame(float bottomLeftX, float bottomLeftY, float topRightX, float topRightY, float innerX, float width,
                    float height, float squash, float slice, float bend)
{
    PaneFrame f;
    f.x0 = bottomLeftX - width / 2;
    f.x1 = topRightX - width / 2;
    f.y0 = bottomLeftY - height / 2;
    f.y1 = topRightY - height / 2;
    f.uL = bottomLeftX / width;
    f.uR = topRightX / width;
    f.vB = bottomLeftY / height;
    f.vT = topRightY / height;
    // Negative when the inner handle lies to the right of the pane's right edge; the inset corners
    // then fall outside the pane.
    f.b = topRightX - innerX;
    f.du = f.b / width;
    f.dv = f.b / height;
    f.tr = squash / 100;
    f.ts = slice / 100;
    f.tb = bend / 200;
    return f;
}

// Since y runs down, y1 + b and y0 - b both step into the pane. Slice shifts all four vertices of
// a strip, squash only the inner two, which stretches the picture between them. With vT = 0.1, dv
// = 0.04, squash 10, slice 2 and bend -0.5, the top strip runs from v = 0.12 at the outer edge to
// 0.2575 at the inner one, where an undistorted picture would have 0.14.
Strips bevelStrips(const PaneFrame& f)
{
    const float x0 = f.x0, x1 = f.x1, y0 = f.y0, y1 = f.y1, b = f.b;
    const float uL = f.uL, uR = f.uR, vB = f.vB, vT = f.vT, du = f.du, dv = f.dv;
    const float tb = f.tb, ts = f.ts, tr = f.tr;
    const Shade C = Shade::Outer, H = Shade::Inner;
    return {{
        {{{x0, y1, uL, vT + ts, C},
          {x1, y1, uR, vT + ts, C},
          {x1 - b, y1 + b, uR - du + tb, vT + dv + tb + tr + ts, H},
          {x0 + b, y1 + b, uL + du + tb, vT + dv + tb + tr + ts, H}}},
        {{{x1, y1, uR - ts, vT, C},
          {x1, y0, uR - ts, vB, C},
          {x1 - b, y0 - b, uR - du - tb - tr - ts, vB - dv - tb, H},
          {x1 - b, y1 + b, uR - du - tb - tr - ts, vT + dv + tb, H}}},
        {{{x1, y0, uR, vB - ts, C},
          {x0, y0, uL, vB - ts, C},
          {x0 + b, y0 - b, uL + du + tb, vB - dv - tb - tr - ts, H},
          {x1 - b, y0 - b, uR - du - tb, vB - dv - tb - tr - ts, H}}},
        {{{x0, y1, uL + ts, vT, C},
          {x0 + b, y1 + b, uL + du + tb + tr + ts, vT + dv + tb, H},
          {x0 + b, y0 - b, uL + du + tb + tr + ts, vB - dv - tb, H},
          {x0, y0, uL + ts, vB, C}}},
    }};
}

// The factors multiply texture coordinates, so the gap between the two images grows with the
// distance from the texture's origin: 1.04 moves a u of 0.9 by 0.036, but a u of 0.1 by only
// 0.004.
Strips doubleImageStrips(const PaneFrame& f)
{
    const float x0 = f.x0, x1 = f.x1, y0 = f.y0, y1 = f.y1, b = f.b;
    const float uL = f.uL, uR = f.uR, vB = f.vB, vT = f.vT, du = f.du, dv = f.dv;
    const float tb = f.tb, ts = f.ts, tr = f.tr;
    const Shade C = Shade::Outer, H = Shade::Inner;
    return {{
        {{{x0, y1, uL * 1.03f, vT + ts, C},
          {x1, y1, uR * 1.04f, (vT + ts) * 1.09f, C},
          {x1 - b, y1 + b, (uR - du + tb) * 1.07f, (vT + dv + tb + tr + ts) * 1.02f, H},
          {x0 + b, y1 + b, (uL + du + tb) * 1.02f, (vT + dv + tb + tr + ts) * 1.03f, H}}},
        {{{x1, y1, (uR - ts) * 1.04f, vT * 1.09f, H},
          {x1, y0, (uR - ts) * 1.03f, vB, C},
          {x1 - b, y0 - b, uR - du - tb - tr - ts * 1.12f, vB - dv - tb * 1.03f, H},
          {x1 - b, y1 + b, (uR - du - tb - tr - ts) * 1.07f, (vT + dv + tb) * 1.02f, H}}},
        {{{x1, y0, uR * 1.02f, vB - ts * 1.03f, C},
          {x0, y0, uL, vB - ts, C},
          {x0 + b, y0 - b, (uL + du + tb) * 1.01f, (vB - dv - tb - tr - ts) / 1.01f, H},
          {x1 - b, y0 - b, (uR - du - tb) * 1.02f, (vB - dv - tb - tr - ts) * 1.04f, H}}},
        {{{x0, y1, uL + ts * 1.04f, vT * 1.09f, C},
          {x0 + b, y1 + b, (uL + du + tb + tr + ts) * 1.03f, vT + dv + tb, H},
          {x0 + b, y0 - b, (uL + du + tb + tr + ts) * 1.12f, (vB - dv - tb) * 1.03f, H},
          {x0, y0, uL + ts * 1.07f, vB * 1.02f, C}}},
    }};
}

HighlightQuads highlightQuads(const PaneFrame& f, float h)
{
    const float x0 = f.x0, x1 = f.x1, y0 = f.y0, y1 = f.y1, b = f.b;
    const bool T = true, W = false;
    return {{
        {{{x1, y1, W, 0.0f}, {x1, y0, W, h * 0.5f}, {x1 - b, y0 - b, W, h * 0.5f}, {x1 - b, y1 + b, T, h * 0.2f}}},
        // The top quad's first corner shines whatever the brightness.
        {{{x0, y1, W, 0.5f}, {x1, y1, T, 0.0f}, {x1 - b, y1 + b, T, 0.0f}, {x0 + b, y1 + b, W, h * 0.5f}}},
        {{{x1, y0, T, 0.0f}, {x0, y0, W, h * 0.2f}, {x0 + b, y0 - b, W, h * 0.2f}, {x1 - b, y0 - b, W, h * 0.4f}}},
        {{{x0, y1, T, 0.0f}, {x0 + b, y1 + b, T, 0.0f}, {x0 + b, y0 - b, W, h * 0.5f}, {x0, y0, W, h * 0.5f}}},
    }};
}

} // namespace allplugins::glassbevel
