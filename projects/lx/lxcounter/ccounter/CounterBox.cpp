// The counter's background box: brushes and pen from the box parameters, handed to the framework's rounded box.
#include <memory>

#include "CounterRenderer.h"
#include "CounterKeys.h"
#include "ParameterValues.h"
#include "StyledTextKeys.h"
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

bool CounterRenderer::drawTextBox(lx2d::Graphics& graphics, int x, int y, int w, int h, bool sheenOn, int sheenAngle,
                                  int sheenWidth, int sheenOpacity)
{
    tplugin::iParameterSet& p = *m_Parameters;
    const float fontHeight = p.getFloat(styledtext::kFontHeight, 20.0f) * m_Height / 576.0f;
    const float fade = p.getFloat(counter::kFade, 0.0f);
    // Each alpha is kept in a byte, then faded and kept in a byte again.
    const auto faded = [fade](double alpha) { return alphaByte(alphaByte(alpha) * fade / 100.0); };

    const int dx = truncToInt(p.getFloat(styledtext::kBoxShadowX, 0.0f) - p.getFloat(styledtext::kTextPositionX, 0.0f) -
                              90.0f);
    const int dy = truncToInt(p.getFloat(styledtext::kBoxShadowY, 0.0f) - p.getFloat(styledtext::kTextPositionY, 0.0f) +
                              10.0f);
    const int corner = truncToInt(p.getFloat(styledtext::kBoxRadius, 0.0f) * fontHeight / 50.0f);
    const int width = p.getBool(styledtext::kMonospace, false) ? truncToInt(w * 1.1 + 25.0) : w;
    const float lineWidth = p.getBool(styledtext::kBoxLineScale, false)
                                ? p.getFloat(styledtext::kBoxLineWidth, 0.0f) * 20.0f * fontHeight / m_Width
                                : p.getFloat(styledtext::kBoxLineWidth, 0.0f) * 400.0f / m_Width;
    // "boxTrimY" moves the gradient pattern; the box stays.
    const lx2d::Rect gradient(x, truncToInt(y + p.getFloat(counter::kBoxGradientTrimY, 0.0f)), width, h);

    const std::uint8_t a1 = faded(p.getFloat(styledtext::kBoxAlpha1, 255.0f));
    const std::uint8_t a2 = faded(p.getFloat(styledtext::kBoxAlpha2, 255.0f));
    const std::uint8_t as = faded(p.getFloat(styledtext::kBoxShadowAlpha, 255.0f));
    const lx2d::Color c1 = withAlpha(colourBytes(p, styledtext::kBoxColour1, kFallbackMagenta), a1);
    const lx2d::Color c3 = withAlpha(colourBytes(p, styledtext::kBoxColour3, kFallbackWhite),
                                     faded(p.getFloat(styledtext::kBoxAlpha3, 255.0f)));
    const ColourBytes shadow = colourBytes(p, styledtext::kBoxShadowColour, kFallbackWhite);
    lx2d::Color c2 = withAlpha(colourBytes(p, styledtext::kBoxColour2, kFallbackMagenta), a2);
    float angle = static_cast<float>(truncToInt(p.getFloat(counter::kBoxGradientAngle, 0.0f)));
    if (sheenOn) {
        const std::uint8_t sheenAlpha = alphaByte(sheenOpacity * static_cast<double>(fade) / 100.0);
        c2 = withAlpha(colourBytes(p, counter::kBoxSheenColour, kFallbackWhite), sheenAlpha);
        angle = static_cast<float>(sheenAngle);
    }

    graphics.SetCompositingMode(lx2d::CompositingModeSourceOver);
    graphics.SetSmoothingMode(lx2d::SmoothingModeAntiAlias);

    lx2d::LinearGradientBrush fill(gradient, c1, c2, angle, false);
    fill.SetWrapMode(lx2d::WrapModeTile);
    lx2d::LinearGradientBrush border(gradient, c2, c1, angle, false);
    border.SetWrapMode(lx2d::WrapModeTileFlipXY);
    // The shadow is as transparent as the side of the box it falls from.
    lx2d::LinearGradientBrush shadowFill(gradient, withAlpha(shadow, static_cast<std::uint8_t>((a1 + as) / 2)),
                                         withAlpha(shadow, static_cast<std::uint8_t>((a2 + as) / 2)), angle, true);
    shadowFill.SetWrapMode(lx2d::WrapModeTile);

    if (p.getBool(styledtext::kBoxGradientStyle1, false)) {
        fill.SetLinearColors(c1, c2);
        border.SetLinearColors(c2, c1);
    }
    if (p.getBool(styledtext::kBoxGradientStyle2, false)) {
        fill.SetBlendBellShape(0.5f, 1.0f);
        border.SetBlendBellShape(0.5f, 1.0f);
    }
    if (p.getBool(styledtext::kBoxGradientStyle3, false)) {
        fill.SetBlendTriangularShape(0.5f, 1.0f);
        border.SetBlendBellShape(0.5f, 1.0f);
    }
    if (sheenOn) {
        // The first colour all across but for a narrow peak of the sheen colour in the middle.
        const float s = static_cast<float>(sheenWidth) / 100.0f * 0.4f;
        const float factors[] = {0.0f, 0.05f, 1.0f, 0.05f, 0.0f};
        const float positions[] = {0.0f, 0.5f - s, 0.5f, 0.5f + s, 1.0f};
        fill.SetBlend(factors, positions, 5);
    }

    const lx2d::SolidBrush solid(c1);
    const bool gradientFill = p.getBool(counter::kBoxGradientOn, false) || sheenOn;
    lx2d::Pen pen(c3, lineWidth);
    if (p.getBool(counter::kBoxBorderGradientOn, true))
        pen.SetBrush(&border);

    return drawRoundedBox(graphics, x, y, width, h, dx, dy, corner,
                          boxShadowSoftness(p.getInt(styledtext::kBoxShadowType)), &shadowFill,
                          gradientFill ? static_cast<const lx2d::Brush*>(&fill) : &solid, &pen,
                          p.getBool(styledtext::kBoxShadowOn, false), p.getBool(styledtext::kBoxOn, false),
                          p.getBool(counter::kBoxBorderOn, false));
}

} // namespace allplugins
