// The box behind the timer's text: gradient brushes and border pen from the box parameters, handed to the
// framework's rounded box.
#include "ParameterValues.h"
#include "TextLayers.h"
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
    if (p.getBool(L"gradN", false))
        angle = 90.0f;
    if (p.getBool(L"gradE", false))
        angle = 180.0f;
    if (p.getBool(L"gradS", false))
        angle = 270.0f;
    if (p.getBool(L"gradW", false))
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
    const float textX = p.getFloat(L"TextPosition.x", 0.0f), textY = p.getFloat(L"TextPosition.y", 0.0f);
    const int dx = truncToInt(p.getFloat(L"BoxShadow.x", 0.0f) - textX - 100.0f + 10.0f -
                              static_cast<float>(spreadHalf));
    const int dy = truncToInt(p.getFloat(L"BoxShadow.y", 0.0f) - textY + 10.0f);
    const float fontHeight = p.getFloat(L"FontHeight", 20.0f) * m_Height / 576.0f;
    const int corner = truncToInt(p.getFloat(L"radius", 0.0f) * fontHeight / 50.0f);
    const int width = p.getBool(L"Monospace", false) ? truncToInt(w * 1.2 + 50.0) : w;
    const lx2d::Rect gradient(truncToInt(x - 12.0), truncToInt(y - 12.0), truncToInt(width + 24.0),
                              truncToInt(h + 24.0));
    const float boxLine = p.getFloat(L"boxLineW", 0.0f);
    const float lineWidth = p.getBool(L"tBoxLineScale", false) ? boxLine * (1.0f / m_Width) * 20.0f * fontHeight
                                                               : boxLine * (1.0f / m_Width) * 400.0f;
    const float angle = gradientAngle(p);

    const lx2d::Color c1 = colour(L"BoxColor1", L"BoxAlpha1", kFallbackMagenta);
    const lx2d::Color c2 = colour(L"BoxColor2", L"BoxAlpha2", kFallbackMagenta);
    const lx2d::Color c3 = colour(L"BoxColor3", L"BoxAlpha3", kFallbackWhite);
    const lx2d::Color cs = colour(L"BoxShadowColor", L"BoxShadowAlpha", kFallbackWhite);

    graphics.SetCompositingMode(lx2d::CompositingModeSourceOver);
    graphics.SetSmoothingMode(lx2d::SmoothingModeAntiAlias);

    // The fill runs from the second colour to the first; the border's gradient the other way.
    lx2d::LinearGradientBrush fill(gradient, c2, c1, angle, false);
    lx2d::LinearGradientBrush border(gradient, c1, c2, angle, false);
    const bool gamma = p.getBool(L"gamma", false);
    for (lx2d::LinearGradientBrush* brush : {&fill, &border}) {
        brush->SetWrapMode(lx2d::WrapModeTile);
        brush->SetGammaCorrection(gamma);
    }
    if (p.getBool(L"gradStyle1", false)) {
        fill.SetLinearColors(c1, c2);
        border.SetLinearColors(c2, c1);
    }
    if (p.getBool(L"gradStyle2", false))
        for (lx2d::LinearGradientBrush* brush : {&fill, &border})
            brush->SetBlendBellShape(0.5f, 1.0f);
    if (p.getBool(L"gradStyle3", false))
        for (lx2d::LinearGradientBrush* brush : {&fill, &border})
            brush->SetBlendTriangularShape(0.5f, 1.0f);

    const lx2d::SolidBrush solid(c1);
    const lx2d::SolidBrush shadow(cs);
    lx2d::Pen pen(c3, lineWidth);
    if (!p.getBool(L"edgeStyle1", true))
        pen.SetBrush(&border);

    return drawRoundedBox(graphics, x, y, width, h, dx, dy, corner, boxShadowSoftness(p.getInt(L"boxShadType")),
                          &shadow, p.getBool(L"gradOFF", false) ? static_cast<const lx2d::Brush*>(&solid) : &fill, &pen,
                          p.getBool(L"tBoxShadowON", false), p.getBool(L"tBoxON", false),
                          p.getBool(L"tBorderON", false), &m_Layers.boxShadow);
}

} // namespace allplugins
