// The counter's background box: brushes and pen from the box parameters, handed to the framework's rounded box.
#include <memory>

#include "CounterRenderer.h"
#include "ParameterValues.h"
#include "TextLayers.h"
#include "image/RoundedBox.h"
#include "lx2d/Brush.h"
#include "lx2d/Graphics.h"
#include "lx2d/LinearGradientBrush.h"
#include "lx2d/Pen.h"

namespace allplugins {

namespace {

lx2d::Color withAlpha(const ColourBytes& c, std::uint8_t alpha) { return lx2d::Color(alpha, c.r, c.g, c.b); }

} // namespace

// Works out geometry, colours and brushes from the parameters, then leaves the drawing to
// drawRoundedBox and returns its result. The sheen arguments replace the second colour and the
// angle of the ordinary gradient. The brushes and the pen are locals passed by address, so they
// have to live until that call returns.
bool CounterRenderer::drawTextBox(lx2d::Graphics& graphics, int x, int y, int w, int h, bool sheenOn, int sheenAngle,
                                  int sheenWidth, int sheenOpacity)
{
    tplugin::iParameterSet& p = *m_Parameters;
    // Font heights are given for a picture 576 lines high: 20 becomes 37.5 at a height of 1080.
    const float fontHeight = p.getFloat(L"FontHeight", 20.0f) * m_Height / 576.0f;
    const float fade = p.getFloat(L"fade", 0.0f);
    // Each alpha is kept in a byte, then faded and kept in a byte again.
    const auto faded = [fade](double alpha) { return alphaByte(alphaByte(alpha) * fade / 100.0); };

    // The shadow offset is zero when BoxShadow is 90 more than TextPosition in x and 10 less in y;
    // with all four at their fallback of 0 it is (-90, 10).
    const int dx = truncToInt(p.getFloat(L"BoxShadow.x", 0.0f) - p.getFloat(L"TextPosition.x", 0.0f) - 90.0f);
    const int dy = truncToInt(p.getFloat(L"BoxShadow.y", 0.0f) - p.getFloat(L"TextPosition.y", 0.0f) + 10.0f);
    // The radius follows the text size: at a font height of 50 it is used as given, at 25 it is
    // halved.
    const int corner = truncToInt(p.getFloat(L"radius", 0.0f) * fontHeight / 50.0f);
    // Monospaced text gets a wider box from the same x: a w of 200 becomes 245.
    const int width = p.getBool(L"Monospace", false) ? truncToInt(w * 1.1 + 25.0) : w;
    // Both forms give the same width at a font height of 20, where 20 x 20 is the 400 of the fixed
    // form; above that the scaled line is thicker.
    const float lineWidth = p.getBool(L"tBoxLineScale", false)
                                ? p.getFloat(L"boxLineW", 0.0f) * 20.0f * fontHeight / m_Width
                                : p.getFloat(L"boxLineW", 0.0f) * 400.0f / m_Width;
    // "boxTrimY" moves the gradient pattern; the box stays.
    const lx2d::Rect gradient(x, truncToInt(y + p.getFloat(L"boxTrimY", 0.0f)), width, h);

    const std::uint8_t a1 = faded(p.getFloat(L"BoxAlpha1", 255.0f));
    const std::uint8_t a2 = faded(p.getFloat(L"BoxAlpha2", 255.0f));
    const std::uint8_t as = faded(p.getFloat(L"BoxShadowAlpha", 255.0f));
    const lx2d::Color c1 = withAlpha(colourBytes(p, L"BoxColor1", kFallbackMagenta), a1);
    const lx2d::Color c3 = withAlpha(colourBytes(p, L"BoxColor3", kFallbackWhite),
                                     faded(p.getFloat(L"BoxAlpha3", 255.0f)));
    const ColourBytes shadow = colourBytes(p, L"BoxShadowColor", kFallbackWhite);
    lx2d::Color c2 = withAlpha(colourBytes(p, L"BoxColor2", kFallbackMagenta), a2);
    float angle = static_cast<float>(truncToInt(p.getFloat(L"gradAngle", 0.0f)));
    // This comes after a1 and a2 are worked out, so the shadow keeps the alpha of BoxAlpha2 while
    // taking the sheen's angle. The border gradient uses c2 as well and so picks up the sheen
    // colour.
    if (sheenOn) {
        const std::uint8_t sheenAlpha = alphaByte(sheenOpacity * static_cast<double>(fade) / 100.0);
        c2 = withAlpha(colourBytes(p, L"bSheenColor", kFallbackWhite), sheenAlpha);
        angle = static_cast<float>(sheenAngle);
    }

    graphics.SetCompositingMode(lx2d::CompositingModeSourceOver);
    graphics.SetSmoothingMode(lx2d::SmoothingModeAntiAlias);

    lx2d::LinearGradientBrush fill(gradient, c1, c2, angle, false);
    fill.SetWrapMode(lx2d::WrapModeTile);
    // The border runs the same two colours in the opposite direction, so the line stands out
    // against the fill at both ends.
    lx2d::LinearGradientBrush border(gradient, c2, c1, angle, false);
    border.SetWrapMode(lx2d::WrapModeTileFlipXY);
    // The shadow is as transparent as the side of the box it falls from.
    lx2d::LinearGradientBrush shadowFill(gradient, withAlpha(shadow, static_cast<std::uint8_t>((a1 + as) / 2)),
                                         withAlpha(shadow, static_cast<std::uint8_t>((a2 + as) / 2)), angle, true);
    shadowFill.SetWrapMode(lx2d::WrapModeTile);

    // The styles are tested independently, not as a chain: if several are set, each is applied in
    // this order.
    if (p.getBool(L"gradStyle1", false)) {
        fill.SetLinearColors(c1, c2);
        border.SetLinearColors(c2, c1);
    }
    if (p.getBool(L"gradStyle2", false)) {
        fill.SetBlendBellShape(0.5f, 1.0f);
        border.SetBlendBellShape(0.5f, 1.0f);
    }
    if (p.getBool(L"gradStyle3", false)) {
        fill.SetBlendTriangularShape(0.5f, 1.0f);
        border.SetBlendBellShape(0.5f, 1.0f);
    }
    if (sheenOn) {
        // The first colour all across but for a narrow peak of the sheen colour in the middle.
        const float s = static_cast<float>(sheenWidth) / 100.0f * 0.4f;
        // A sheenWidth of 50 makes s 0.2 and the positions 0, 0.3, 0.5, 0.7 and 1. They stay in
        // rising order only while s is above 0 and below 0.5, which means widths between 0 and
        // 125.
        const float factors[] = {0.0f, 0.05f, 1.0f, 0.05f, 0.0f};
        const float positions[] = {0.0f, 0.5f - s, 0.5f, 0.5f + s, 1.0f};
        fill.SetBlend(factors, positions, 5);
    }

    const lx2d::SolidBrush solid(c1);
    const bool gradientFill = p.getBool(L"gradON", false) || sheenOn;
    lx2d::Pen pen(c3, lineWidth);
    // With the gradient on, which is the fallback, the brush takes the place of c3 and its alpha;
    // only the line width still counts.
    if (p.getBool(L"BoxBorderGradON", true))
        pen.SetBrush(&border);

    return drawRoundedBox(graphics, x, y, width, h, dx, dy, corner, boxShadowSoftness(p.getInt(L"boxShadType")),
                          &shadowFill, gradientFill ? static_cast<const lx2d::Brush*>(&fill) : &solid, &pen,
                          p.getBool(L"tBoxShadowON", false), p.getBool(L"tBoxON", false),
                          p.getBool(L"tBoxBorderON", false));
}

} // namespace allplugins
