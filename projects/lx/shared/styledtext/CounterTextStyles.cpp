// The counter's main text and shadow styles from the text-style parameters of its page.
#include "CounterRenderer.h"
#include "ParameterValues.h"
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
    const float fontHeight = p.getFloat(L"FontHeight", 20.0f) * m_Height / 576.0f;
    const double fade = p.getFloat(L"fade", 0.0f) / 100.0;

    const int style = fontStyleOf(p.getInt(L"fontStyle"));
    const std::wstring family = chosenFontFamily(p);
    for (StyledText* record : {&main, &shadow}) {
        setTextLayout(*record, p, truncToInt(fontHeight), family);
        record->setFontStyle(style);
    }

    main.setFaceSheen(p.getBool(L"faceGradON", false), truncToInt(p.getFloat(L"faceGradAngle", 0.0f)),
                      truncToInt(p.getFloat(L"faceGradWid", 0.0f)), p.getFloat(L"faceGradReps", 0.0f));
    main.setOutlineSheen(p.getBool(L"borderGradON", false), truncToInt(p.getFloat(L"borderGradAngle", 0.0f)),
                         truncToInt(p.getFloat(L"borderGradWid", 0.0f)), p.getFloat(L"borderGradReps", 0.0f));

    // Face, and the face sheen blended towards it by the sheen's opacity (percent).
    const ColourBytes face = colourBytes(p, L"TextColor", kFallbackWhite);
    const std::uint8_t faceAlpha = alphaByte(p.getFloat(L"TextAlpha", 255.0f) * fade);
    const bool faceOn = p.getBool(L"tFaceON", true);
    main.setFaceColour(face.r, face.g, face.b, faceOn ? faceAlpha : 0);

    const float sheenOpacity = p.getFloat(L"faceGradOpac", 255.0f);
    const ColourBytes sheen = colourBytes(p, L"faceGradColor", kFallbackWhite);
    const std::uint8_t sheenAlpha = alphaByte(sheenOpacity * fade * 2.55);
    const double t = sheenOpacity / 100.0;
    const auto blend = [t](std::uint8_t s, std::uint8_t f) { return alphaByte(s * t + f * (1.0 - t)); };
    main.setFaceSheenColour(blend(sheen.r, face.r), blend(sheen.g, face.g), blend(sheen.b, face.b),
                            faceOn ? blend(sheenAlpha, faceAlpha) : 127);

    const ColourBytes outline = colourBytes(p, L"BorderColor", kFallbackYellow);
    main.setOutlineColour(outline.r, outline.g, outline.b, alphaByte(p.getFloat(L"BorderAlpha", 255.0f) * fade));
    const ColourBytes outlineSheen = colourBytes(p, L"borderSheenColor", kFallbackYellow);
    main.setOutlineSheenColour(outlineSheen.r, outlineSheen.g, outlineSheen.b,
                               alphaByte(p.getFloat(L"borderGradOpac", 255.0f) * fade * 2.55));
    // The glow keeps its own alpha whatever the fade.
    const ColourBytes glow = colourBytes(p, L"GlowColor", kFallbackYellow);
    main.setGlowColour(glow.r, glow.g, glow.b, alphaByte(p.getFloat(L"GlowAlpha", 255.0f)));

    main.setOutlineWidth(p.getBool(L"tOutlineON", false) ? fontHeight * p.getFloat(L"BorderWidth", 0.0f) / 200.0f
                                                         : 0.0f);
    main.setGlowWidth(p.getFloat(L"BorderGlow", 0.0f), m_Width);

    // The shadow is a face alone: no outline, no glow, no sheen.
    const ColourBytes shade = colourBytes(p, L"ShadowColor", kFallbackCyan);
    shadow.setFaceColour(shade.r, shade.g, shade.b, alphaByte(p.getFloat(L"TextShadowAlpha", 255.0f) * fade * 2.55));
    shadow.setOutlineWidth(0.0f);
}

} // namespace allplugins
