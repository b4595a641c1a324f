/*
 * Draws the viewfinder's brackets, battery gauge and tape symbol with brushes and pens, taking
 * sizes and positions from a ViewfinderLayout. Nothing is kept between calls: blinking is worked
 * out from the layout's frame number. Floats are cut to whole pixels first and the shapes are then
 * built from integer sums. In the brackets and the battery a dark layer goes down first and a
 * lighter one covers its middle.
 */
#include "ViewfinderMarks.h"

#include <cstdint>

#include "lx2d/Brush.h"
#include "lx2d/Graphics.h"
#include "lx2d/LinearGradientBrush.h"
#include "lx2d/Pen.h"

namespace allplugins {

namespace {
// The colour's top byte must be zero, because the alpha is or-ed into it: 0x80 with 0xB9B9B9 gives
// 0x80B9B9B9. Widening alpha before the shift keeps 255 << 24 out of a signed int.
lx2d::ARGB withAlpha(std::uint8_t alpha, lx2d::ARGB rgb) { return lx2d::ARGB(alpha) << 24 | rgb; }

constexpr lx2d::ARGB kBracketGrey = 0xB9B9B9;
constexpr lx2d::ARGB kBatteryOuter = 0x101010;
constexpr lx2d::ARGB kBatteryInner = 0xFFFFFF;
constexpr lx2d::ARGB kLevelEmpty = 0xFF0000, kLevelFull = 0x00FF00;
constexpr lx2d::ARGB kTapeSymbol = 0xFFFFFF, kTapeCross = 0xC8C8C8;

// The L of a top-left bracket, its corner at the origin, every edge moved out by `grow`; the other corners
// mirror it.
void fillBracketShape(lx2d::Graphics& graphics, const lx2d::Brush& brush, int x, int y, BracketCorner corner, int arm,
                      int half, int grow)
{
    // A sign of -1 flips the shape on that axis, so a top-right bracket's horizontal arm runs left
    // from x.
    const int sx = (corner == BracketCorner::TopRight || corner == BracketCorner::BottomRight) ? -1 : 1;
    const int sy = (corner == BracketCorner::BottomRight || corner == BracketCorner::BottomLeft) ? -1 : 1;
    // Growing lengthens the arms as well as thickening them: arm 100, half 5 and grow 2 give outer
    // 7 and reach 102.
    const int outer = half + grow, reach = arm + grow;
    const int shape[6][2] = {{-outer, -outer}, {reach, -outer}, {reach, outer},
                             {outer, outer},   {outer, reach},  {-outer, reach}};
    lx2d::Point points[6];
    for (int i = 0; i < 6; ++i)
        points[i] = lx2d::Point(x + sx * shape[i][0], y + sy * shape[i][1]);
    // Mirroring on one axis reverses the winding of the six points, which the alternate fill mode
    // does not depend on.
    graphics.FillPolygon(&brush, points, 6, lx2d::FillModeAlternate);
}
} // namespace

void drawCornerBracket(lx2d::Graphics& graphics, int x, int y, BracketCorner corner, float armLength,
                       float halfThickness, std::uint8_t alpha)
{
    const int arm = ViewfinderLayout::pixel(armLength);
    // A half thickness below 1 truncates to 0; the grey shape then has no area, while the outline
    // is still 4 pixels wide.
    const int half = ViewfinderLayout::pixel(halfThickness);
    const lx2d::SolidBrush outline(lx2d::Color(withAlpha(static_cast<std::uint8_t>(alpha / 2), 0)));
    const lx2d::SolidBrush bracket(lx2d::Color(withAlpha(alpha, kBracketGrey)));
    // The outline must come first: the bracket covers all but its two-pixel rim. At partial alpha
    // the black also darkens the grey above it.
    fillBracketShape(graphics, outline, x, y, corner, arm, half, 2);
    fillBracketShape(graphics, bracket, x, y, corner, arm, half, 0);
}

void drawCornerBrackets(lx2d::Graphics& graphics, const ViewfinderLayout& layout)
{
    // The sums are truncated, not their parts, so the sides can differ by a pixel: centre 960 and
    // offset 300.5 give 659 and 1260.
    const int left = ViewfinderLayout::pixel(layout.centreX - layout.offsetX),
              right = ViewfinderLayout::pixel(layout.centreX + layout.offsetX);
    const int top = ViewfinderLayout::pixel(layout.centreY - layout.offsetY),
              bottom = ViewfinderLayout::pixel(layout.centreY + layout.offsetY);
    const struct {
        int x, y;
        BracketCorner corner;
    } corners[] = {{left, top, BracketCorner::TopLeft},
                   {right, top, BracketCorner::TopRight},
                   {right, bottom, BracketCorner::BottomRight},
                   {left, bottom, BracketCorner::BottomLeft}};
    for (const auto& c : corners)
        drawCornerBracket(graphics, c.x, c.y, c.corner, layout.armLength, layout.halfThickness, layout.alpha);
}

void drawBatteryIndicator(lx2d::Graphics& graphics, const ViewfinderLayout& layout, float level)
{
    // At width 1920, u is 128, third 42, nub 14 and half 64; the body is u wide and third high.
    const int u = ViewfinderLayout::pixel(layout.width / 15.0f);
    const int third = u / 3, nub = third / 3, half = u / 2;
    const int r = ViewfinderLayout::pixel(layout.centreX - static_cast<float>(half));
    // With centreY 540 and spread 8 this is 432 + 540 + 42 = 1014, the body's bottom edge; its top
    // is then 972.
    const int b = ViewfinderLayout::pixel(
        static_cast<float>(static_cast<double>(layout.centreY * layout.spread) * 0.1) + layout.centreY +
        static_cast<float>(third));
    const int t = b - third;

    const int penWidth = ViewfinderLayout::pixel(layout.width / 400.0f);
    lx2d::Pen inner(lx2d::Color(withAlpha(layout.alpha, kBatteryInner)), static_cast<float>(penWidth));
    inner.SetLineJoin(lx2d::LineJoinRound);
    inner.SetLineCap(lx2d::LineCapRound, lx2d::LineCapRound);
    // One pixel wider than the white pen, so that a dark edge remains on both sides of the white
    // line.
    const lx2d::Pen outer(lx2d::Color(withAlpha(layout.alpha, kBatteryOuter)), static_cast<float>(penWidth + 1));

    // The body, and the terminal on its right side.
    const lx2d::Point outline[10] = {{r, b},
                                     {r, t},
                                     {r + u, t},
                                     {r + u, t + nub},
                                     {r + u + nub / 2, t + nub},
                                     {r + u + nub / 2, t + 2 * nub},
                                     {r + u, b - nub},
                                     {r + u, t + nub},
                                     {r + u, b},
                                     {r, b}};
    graphics.DrawPolygon(&outer, outline, 10);
    graphics.DrawPolygon(&inner, outline, 10);

    // The gradient spans the whole body and not the bar, so a short bar shows just the red end and
    // green appears only as the bar grows.
    lx2d::LinearGradientBrush levelBrush(lx2d::Point(r, b), lx2d::Point(r + u, t),
                                         lx2d::Color(withAlpha(layout.alpha, kLevelEmpty)),
                                         lx2d::Color(withAlpha(layout.alpha, kLevelFull)));
    levelBrush.SetWrapMode(lx2d::WrapModeTile);
    levelBrush.SetGammaCorrection(true);
    // Level 99 fills the full width u; level 10 with u = 128 gives 12 pixels.
    int barWidth = ViewfinderLayout::pixel((level / 99.0f) * static_cast<float>(u));
    // True on frames 10 to 19, 40 to 49 and so on. Before frame 0 the remainder is zero or
    // negative, so the bar keeps its length.
    if (level <= 10.0f && layout.tenFrameStep() % 3 == 1)
        barWidth += 5;
    // With third 42 and b 1014 the bar starts at 975 and is 39 high, which ends it on the body's
    // bottom line.
    graphics.FillRectangle(&levelBrush,
                           lx2d::Rect(r + 1, ViewfinderLayout::pixel(static_cast<double>(b) - third * 0.95 + 1.0),
                                      barWidth, ViewfinderLayout::pixel(third * 0.95)));
}

void drawTapeEndIndicator(lx2d::Graphics& graphics, const ViewfinderLayout& layout)
{
    // Hidden on frames 10 to 19, 50 to 59 and so on, the same frames on which lampDarkAt gives a
    // dark lamp.
    if (layout.tenFrameStep() % 4 == 1)
        return;
    const int l = ViewfinderLayout::pixel(layout.width / 30.0f);
    const int half = l / 2;
    const int m = ViewfinderLayout::pixel(static_cast<double>(l) / 1.5);
    const int hx = ViewfinderLayout::pixel(layout.centreX), hy = ViewfinderLayout::pixel(layout.centreY);
    const std::uint8_t crossAlpha = static_cast<std::uint8_t>(static_cast<int>(layout.alpha / 1.5) & 0xFF);
    const lx2d::Pen cross(lx2d::Color(withAlpha(crossAlpha, kTapeCross)),
                          static_cast<float>(ViewfinderLayout::pixel(layout.width / 100.0f)));
    const lx2d::Pen symbol(lx2d::Color(withAlpha(layout.alpha, kTapeSymbol)),
                           static_cast<float>(ViewfinderLayout::pixel(layout.width / 400.0f)));

    const int reelY = hy - half / 2;
    // With half 32 the left reel starts 48 pixels left of the centre and the right one about 21
    // right of it; each is a circle inside its square.
    for (const int reelX : {ViewfinderLayout::pixel(hx - half * 1.5), ViewfinderLayout::pixel(half * 0.66 + hx)}) {
        graphics.DrawRectangle(&symbol, reelX, reelY, half, half);
        graphics.DrawEllipse(&symbol, reelX, reelY, half, half);
    }
    graphics.DrawRectangle(&symbol, hx - l, hy - m, 2 * l, 2 * m);
    // The lid starts one and a half m above the centre and is half an m high, so it rests on the
    // body's top edge.
    graphics.DrawRectangle(&symbol, hx - l, ViewfinderLayout::pixel(hy - m * 1.5), 2 * l, m / 2);

    // The cross reaches a tenth beyond the body's half width, 70 against 64 at width 1920, and is
    // drawn last to lie over the cassette.
    const int e = ViewfinderLayout::pixel(l * 1.1);
    graphics.DrawLine(&cross, hx + e, hy + e, hx - e, hy - e);
    graphics.DrawLine(&cross, hx + e, hy - e, hx - e, hy + e);
}

} // namespace allplugins
