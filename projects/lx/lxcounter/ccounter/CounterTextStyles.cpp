// The counter's main text and shadow styles from the text-style parameters of its page.
#include "CounterRenderer.h"
#include "CounterKeys.h"
#include "ParameterValues.h"
#include "StyledTextKeys.h"
#include "StyledText.h"

namespace allplugins {

namespace {

// The page's "fontStyle" choices (regular, bold, italic, bold italic, underline, strikeout) as font styles.
int fontStyleOf(int choice)
{
    static constexpr int kStyles[] = {0, 1, 2, 3, 4, 8};
    return choice >= 0 && choice < 6 ? kStyles[choice] : 0;
}

} // namespace

void CounterRenderer::setUpTextStyles(StyledText& main, StyledText& shadow)
{
    tplugin::iParameterSet& p = *m_Parameters;
    const float fontHeight = p.getFloat(styledtext::kFontHeight, 20.0f) * m_Height / 576.0f;
    const double fade = p.getFloat(counter::kFade, 0.0f) / 100.0;

    setTextShapes(main, shadow, p, fontHeight, fontStyleOf(p.getInt(styledtext::kFontStyle)), m_Width);

    main.setFaceSheen(p.getBool(counter::kFaceSheenOn, false), truncToInt(p.getFloat(counter::kFaceSheenAngle, 0.0f)),
                      truncToInt(p.getFloat(counter::kFaceSheenWidth, 0.0f)),
                      p.getFloat(counter::kFaceSheenRepeats, 0.0f));
    main.setOutlineSheen(
        p.getBool(counter::kOutlineSheenOn, false), truncToInt(p.getFloat(counter::kOutlineSheenAngle, 0.0f)),
        truncToInt(p.getFloat(counter::kOutlineSheenWidth, 0.0f)), p.getFloat(counter::kOutlineSheenRepeats, 0.0f));

    // Face, and the face sheen blended towards it by the sheen's opacity (percent).
    const ColourBytes face = colourBytes(p, styledtext::kTextColour, kFallbackWhite);
    const std::uint8_t faceAlpha = alphaByte(p.getFloat(styledtext::kTextAlpha, 255.0f) * fade);
    const bool faceOn = p.getBool(styledtext::kFaceOn, true);
    main.setFaceColour(face.r, face.g, face.b, faceOn ? faceAlpha : 0);

    const float sheenOpacity = p.getFloat(counter::kFaceSheenOpacity, 255.0f);
    const ColourBytes sheen = colourBytes(p, counter::kFaceSheenColour, kFallbackWhite);
    const std::uint8_t sheenAlpha = alphaByte(sheenOpacity * fade * 2.55);
    const double t = sheenOpacity / 100.0;
    const auto blend = [t](std::uint8_t s, std::uint8_t f) { return alphaByte(s * t + f * (1.0 - t)); };
    main.setFaceSheenColour(blend(sheen.r, face.r), blend(sheen.g, face.g), blend(sheen.b, face.b),
                            faceOn ? blend(sheenAlpha, faceAlpha) : 127);

    const ColourBytes outline = colourBytes(p, styledtext::kOutlineColour, kFallbackYellow);
    main.setOutlineColour(outline.r, outline.g, outline.b,
                          alphaByte(p.getFloat(styledtext::kOutlineAlpha, 255.0f) * fade));
    const ColourBytes outlineSheen = colourBytes(p, counter::kOutlineSheenColour, kFallbackYellow);
    main.setOutlineSheenColour(outlineSheen.r, outlineSheen.g, outlineSheen.b,
                               alphaByte(p.getFloat(counter::kOutlineSheenOpacity, 255.0f) * fade * 2.55));
    // The glow keeps its own alpha whatever the fade.
    const ColourBytes glow = colourBytes(p, styledtext::kGlowColour, kFallbackYellow);
    main.setGlowColour(glow.r, glow.g, glow.b, alphaByte(p.getFloat(styledtext::kGlowAlpha, 255.0f)));

    // The shadow is a face alone: no glow, no sheen.
    const ColourBytes shade = colourBytes(p, styledtext::kShadowColour, kFallbackCyan);
    shadow.setFaceColour(shade.r, shade.g, shade.b,
                         alphaByte(p.getFloat(styledtext::kShadowAlpha, 255.0f) * fade * 2.55));
}

} // namespace allplugins
