// The counter's background box: the box record filled from the box parameters, in the counter's own rounding,
// and handed to the shared box painter.
#include "CounterKeys.h"
#include "CounterRenderer.h"
#include "ParameterValues.h"
#include "StyledTextKeys.h"
#include "TextBox.h"
#include "TextLayers.h"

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

    TextBox box;
    box.x = x;
    box.y = y;
    box.width = p.getBool(styledtext::kMonospace, false) ? truncToInt(w * 1.1 + 25.0) : w;
    box.height = h;
    box.shadowDx = truncToInt(p.getFloat(styledtext::kBoxShadowX, 0.0f) - p.getFloat(styledtext::kTextPositionX, 0.0f) -
                              90.0f);
    box.shadowDy = truncToInt(p.getFloat(styledtext::kBoxShadowY, 0.0f) - p.getFloat(styledtext::kTextPositionY, 0.0f) +
                              10.0f);
    box.corner = truncToInt(p.getFloat(styledtext::kBoxRadius, 0.0f) * fontHeight / 50.0f);
    box.shadowOn = p.getBool(styledtext::kBoxShadowOn, false);
    box.fillOn = p.getBool(styledtext::kBoxOn, false);
    box.borderOn = p.getBool(counter::kBoxBorderOn, false);
    box.borderWidth = p.getBool(styledtext::kBoxLineScale, false)
                          ? p.getFloat(styledtext::kBoxLineWidth, 0.0f) * 20.0f * fontHeight / m_Width
                          : p.getFloat(styledtext::kBoxLineWidth, 0.0f) * 400.0f / m_Width;
    // "boxTrimY" moves the gradient pattern; the box stays.
    box.gradientArea = lx2d::Rect(x, truncToInt(y + p.getFloat(counter::kBoxGradientTrimY, 0.0f)), box.width, h);

    const std::uint8_t a1 = faded(p.getFloat(styledtext::kBoxAlpha1, 255.0f));
    const std::uint8_t a2 = faded(p.getFloat(styledtext::kBoxAlpha2, 255.0f));
    const std::uint8_t as = faded(p.getFloat(styledtext::kBoxShadowAlpha, 255.0f));
    box.colour1 = withAlpha(colourBytes(p, styledtext::kBoxColour1, kFallbackMagenta), a1);
    box.colour2 = withAlpha(colourBytes(p, styledtext::kBoxColour2, kFallbackMagenta), a2);
    box.borderColour = withAlpha(colourBytes(p, styledtext::kBoxColour3, kFallbackWhite),
                                 faded(p.getFloat(styledtext::kBoxAlpha3, 255.0f)));
    box.gradientAngle = static_cast<float>(truncToInt(p.getFloat(counter::kBoxGradientAngle, 0.0f)));
    // The sheen replaces the second colour and the angle, and lays its band over the fill.
    if (sheenOn) {
        const std::uint8_t sheenAlpha = alphaByte(sheenOpacity * static_cast<double>(fade) / 100.0);
        box.colour2 = withAlpha(colourBytes(p, counter::kBoxSheenColour, kFallbackWhite), sheenAlpha);
        box.gradientAngle = static_cast<float>(sheenAngle);
    }
    box.sheenBand = sheenOn;
    box.sheenWidth = sheenWidth;
    box.gradientFill = p.getBool(counter::kBoxGradientOn, false) || sheenOn;
    box.borderGradient = p.getBool(counter::kBoxBorderGradientOn, true);
    box.borderWrap = lx2d::WrapModeTileFlipXY;
    box.borderBellInStyle3 = true;
    box.style1 = p.getBool(styledtext::kBoxGradientStyle1, false);
    box.style2 = p.getBool(styledtext::kBoxGradientStyle2, false);
    box.style3 = p.getBool(styledtext::kBoxGradientStyle3, false);

    // The shadow is as transparent as the side of the box it falls from.
    const ColourBytes shadow = colourBytes(p, styledtext::kBoxShadowColour, kFallbackWhite);
    box.shadowGradient = true;
    box.shadowFrom = withAlpha(shadow, static_cast<std::uint8_t>((a1 + as) / 2));
    box.shadowTo = withAlpha(shadow, static_cast<std::uint8_t>((a2 + as) / 2));
    box.shadowScale = boxShadowSoftness(p.getInt(styledtext::kBoxShadowType));

    return allplugins::drawTextBox(graphics, box);
}

} // namespace allplugins
