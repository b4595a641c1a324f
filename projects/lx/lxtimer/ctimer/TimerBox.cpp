// The box behind the timer's text: the box record filled from the box parameters, in the timer's own rounding,
// and handed to the shared box painter.
#include "ParameterValues.h"
#include "StyledTextKeys.h"
#include "TextBox.h"
#include "TextLayers.h"
#include "TimerKeys.h"
#include "cTimerRenderer.h"
#include "helpers/NumberConversions.h"

namespace allplugins {

namespace {

using torvane::cColour;

// The gradient's direction: the last of the compass radios that is on.
float gradientAngle(tplugin::iParameterSet& p)
{
    float angle = 0.0f;
    if (p.getBool(timer::kBoxGradientNorth, false))
        angle = 90.0f;
    if (p.getBool(timer::kBoxGradientEast, false))
        angle = 180.0f;
    if (p.getBool(timer::kBoxGradientSouth, false))
        angle = 270.0f;
    if (p.getBool(timer::kBoxGradientWest, false))
        angle = 0.0f;
    return angle;
}

} // namespace

bool cTimerRenderer::drawTimerBox(lx2d::Graphics& graphics, int x, int y, int w, int h, float fade, int spreadHalf)
{
    tplugin::iParameterSet& p = *m_Parameters;
    const auto colour = [&p, fade](const wchar_t* colourKey, const wchar_t* alphaKey, const cColour& fallback) {
        const ColourBytes c = colourBytes(p, colourKey, fallback);
        return lx2d::Color(alphaByte(alphaByte(p.getFloat(alphaKey, 255.0f)) * static_cast<double>(fade) / 100.0), c.r,
                           c.g, c.b);
    };

    TextBox box;
    // The box shadow pad counts from the text pad, as stored (not scaled to the output).
    const float textX = p.getFloat(styledtext::kTextPositionX, 0.0f),
                textY = p.getFloat(styledtext::kTextPositionY, 0.0f);
    box.shadowDx = truncToInt(p.getFloat(styledtext::kBoxShadowX, 0.0f) - textX - 100.0f + 10.0f -
                              static_cast<float>(spreadHalf));
    box.shadowDy = truncToInt(p.getFloat(styledtext::kBoxShadowY, 0.0f) - textY + 10.0f);
    const float fontHeight = p.getFloat(styledtext::kFontHeight, 20.0f) * m_Height / 576.0f;
    box.corner = truncToInt(p.getFloat(styledtext::kBoxRadius, 0.0f) * fontHeight / 50.0f);
    box.x = x;
    box.y = y;
    box.width = p.getBool(styledtext::kMonospace, false) ? truncToInt(w * 1.2 + 50.0) : w;
    box.height = h;
    box.gradientArea = lx2d::Rect(truncToInt(x - 12.0), truncToInt(y - 12.0), truncToInt(box.width + 24.0),
                                  truncToInt(h + 24.0));
    const float boxLine = p.getFloat(styledtext::kBoxLineWidth, 0.0f);
    box.borderWidth = p.getBool(styledtext::kBoxLineScale, false) ? boxLine * (1.0f / m_Width) * 20.0f * fontHeight
                                                                  : boxLine * (1.0f / m_Width) * 400.0f;
    box.gradientAngle = gradientAngle(p);

    box.colour1 = colour(styledtext::kBoxColour1, styledtext::kBoxAlpha1, kFallbackMagenta);
    box.colour2 = colour(styledtext::kBoxColour2, styledtext::kBoxAlpha2, kFallbackMagenta);
    box.borderColour = colour(styledtext::kBoxColour3, styledtext::kBoxAlpha3, kFallbackWhite);
    box.shadowFrom = colour(styledtext::kBoxShadowColour, styledtext::kBoxShadowAlpha, kFallbackWhite);

    // The fill runs from the second colour to the first; the border's gradient the other way. A solid shadow,
    // kept from frame to frame while the box stays.
    box.fillFromSecond = true;
    box.gammaCorrection = p.getBool(timer::kBoxGradientGamma, false);
    box.style1 = p.getBool(styledtext::kBoxGradientStyle1, false);
    box.style2 = p.getBool(styledtext::kBoxGradientStyle2, false);
    box.style3 = p.getBool(styledtext::kBoxGradientStyle3, false);
    box.borderGradient = !p.getBool(timer::kBoxEdgeStyle1, true);
    box.gradientFill = !p.getBool(timer::kBoxGradientOff, false);
    box.shadowScale = boxShadowSoftness(p.getInt(styledtext::kBoxShadowType));
    box.shadowStore = &m_Layers.boxShadow;
    box.shadowOn = p.getBool(styledtext::kBoxShadowOn, false);
    box.fillOn = p.getBool(styledtext::kBoxOn, false);
    box.borderOn = p.getBool(timer::kBoxBorderOn, false);
    return drawTextBox(graphics, box);
}

} // namespace allplugins
