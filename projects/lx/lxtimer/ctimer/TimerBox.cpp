// The box behind the timer's text: gradient brushes and border pen from the box parameters, handed to the
// framework's rounded box.
#include "ParameterValues.h"
#include "StyledTextKeys.h"
#include "TextLayers.h"
#include "TimerKeys.h"
#include "cTimerRenderer.h"
#include "helpers/NumberConversions.h"
#include "image/RoundedBox.h"
#include "lx2d/Brush.h"
#include "lx2d/Graphics.h"
#include "lx2d/LinearGradientBrush.h"
#include "lx2d/Pen.h"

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

    // The box shadow pad counts from the text pad, as stored (not scaled to the output).
    const float textX = p.getFloat(styledtext::kTextPositionX, 0.0f),
                textY = p.getFloat(styledtext::kTextPositionY, 0.0f);
    const int dx = truncToInt(p.getFloat(styledtext::kBoxShadowX, 0.0f) - textX - 100.0f + 10.0f -
                              static_cast<float>(spreadHalf));
    const int dy = truncToInt(p.getFloat(styledtext::kBoxShadowY, 0.0f) - textY + 10.0f);
    const float fontHeight = p.getFloat(styledtext::kFontHeight, 20.0f) * m_Height / 576.0f;
    const int corner = truncToInt(p.getFloat(styledtext::kBoxRadius, 0.0f) * fontHeight / 50.0f);
    const int width = p.getBool(styledtext::kMonospace, false) ? truncToInt(w * 1.2 + 50.0) : w;
    const lx2d::Rect gradient(truncToInt(x - 12.0), truncToInt(y - 12.0), truncToInt(width + 24.0),
                              truncToInt(h + 24.0));
    const float boxLine = p.getFloat(styledtext::kBoxLineWidth, 0.0f);
    const float lineWidth = p.getBool(styledtext::kBoxLineScale, false)
                                ? boxLine * (1.0f / m_Width) * 20.0f * fontHeight
                                : boxLine * (1.0f / m_Width) * 400.0f;
    const float angle = gradientAngle(p);

    const lx2d::Color c1 = colour(styledtext::kBoxColour1, styledtext::kBoxAlpha1, kFallbackMagenta);
    const lx2d::Color c2 = colour(styledtext::kBoxColour2, styledtext::kBoxAlpha2, kFallbackMagenta);
    const lx2d::Color c3 = colour(styledtext::kBoxColour3, styledtext::kBoxAlpha3, kFallbackWhite);
    const lx2d::Color cs = colour(styledtext::kBoxShadowColour, styledtext::kBoxShadowAlpha, kFallbackWhite);

    graphics.SetCompositingMode(lx2d::CompositingModeSourceOver);
    graphics.SetSmoothingMode(lx2d::SmoothingModeAntiAlias);

    // The fill runs from the second colour to the first; the border's gradient the other way.
    lx2d::LinearGradientBrush fill(gradient, c2, c1, angle, false);
    lx2d::LinearGradientBrush border(gradient, c1, c2, angle, false);
    const bool gamma = p.getBool(timer::kBoxGradientGamma, false);
    for (lx2d::LinearGradientBrush* brush : {&fill, &border}) {
        brush->SetWrapMode(lx2d::WrapModeTile);
        brush->SetGammaCorrection(gamma);
    }
    if (p.getBool(styledtext::kBoxGradientStyle1, false)) {
        fill.SetLinearColors(c1, c2);
        border.SetLinearColors(c2, c1);
    }
    if (p.getBool(styledtext::kBoxGradientStyle2, false))
        for (lx2d::LinearGradientBrush* brush : {&fill, &border})
            brush->SetBlendBellShape(0.5f, 1.0f);
    if (p.getBool(styledtext::kBoxGradientStyle3, false))
        for (lx2d::LinearGradientBrush* brush : {&fill, &border})
            brush->SetBlendTriangularShape(0.5f, 1.0f);

    const lx2d::SolidBrush solid(c1);
    const lx2d::SolidBrush shadow(cs);
    lx2d::Pen pen(c3, lineWidth);
    if (!p.getBool(timer::kBoxEdgeStyle1, true))
        pen.SetBrush(&border);

    return drawRoundedBox(graphics, x, y, width, h, dx, dy, corner,
                          boxShadowSoftness(p.getInt(styledtext::kBoxShadowType)), &shadow,
                          p.getBool(timer::kBoxGradientOff, false) ? static_cast<const lx2d::Brush*>(&solid) : &fill,
                          &pen, p.getBool(styledtext::kBoxShadowOn, false), p.getBool(styledtext::kBoxOn, false),
                          p.getBool(timer::kBoxBorderOn, false), &m_Layers.boxShadow);
}

} // namespace allplugins
