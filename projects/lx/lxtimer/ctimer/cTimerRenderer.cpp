// One frame of the timer: its text and fade, the styles, the text placed from the page's pads and turned about
// its position, and box, shadow and text drawn straight onto the picture or through smoothing layers.
#include "cTimerRenderer.h"

#include "ParameterValues.h"
#include "StyledText.h"
#include "StyledTextKeys.h"
#include "TextFrame.h"
#include "TextLayers.h"
#include "TimerKeys.h"
#include "TimerText.h"
#include "TimerWindow.h"
#include "helpers/NumberConversions.h"
#include "helpers/SCurve.h"
#include "lx2d/Graphics.h"
#include "lx2d/Matrix.h"
#include "shared/LXSharedData.h"

namespace allplugins {

// Generator and layer store are held by reference and belong to the caller, so they must outlive
// this renderer. They carry the random sequence and the surfaces from one frame to the next.
cTimerRenderer::cTimerRenderer(std::minstd_rand& random, TextLayerStore& layers) : m_Random(random), m_Layers(layers)
{
    m_UseGL = false;
    m_Use2D = true;
}

// The ratio of output width to input width, by which pad positions are multiplied: an input 1920
// wide rendered at 960 gives 0.5, so the text keeps its relative place.
float cTimerRenderer::pictureScale() const
{
    int width = 0, height = 0;
    if (m_SharedData)
        m_SharedData->getInputFrameSize(width, height);
    // Without the input's format (or with a width of 0) the pads count in output pixels.
    return width > 0 ? m_Width / static_cast<float>(width) : 1.0f;
}

std::wstring cTimerRenderer::getStringToDisplay()
{
    tplugin::iParameterSet& p = *m_Parameters;
    TimerCount count;
    count.start = truncToInt(p.getFloat(timer::kStartTime, 0.0f));
    count.end = truncToInt(p.getFloat(timer::kEndTime, 50.0f));
    count.up = p.getBool(timer::kCountUp, true);
    count.unit = p.getInt(timer::kTextType);
    count.frameRate = m_SharedData ? m_SharedData->getFps() : 25;
    // The noise is 1 to 9, drawn only for thousandths while the clock runs. The first and last
    // frames therefore show exact values, and other frames do not advance the generator.
    const int noise = count.unit == 3 && runsBetween(count, m_Frame) ? 1 + static_cast<int>(m_Random() % 9) : 0;
    return timeTextAt(p.getString(timer::kText, L" counting 00:00:00 *"), count, m_Frame, noise);
}

// Gives the frame's opacity in percent: the stored fade, shaped by an S-curve near the window's
// ends. The window includes the holds, so fading in begins with the hold before the start. Where
// both fades cover a frame, the fade out wins because it is assigned last.
float cTimerRenderer::fadeOfFrame()
{
    tplugin::iParameterSet& p = *m_Parameters;
    const TimerWindow window = readTimerWindow(p, 0.0f, 50.0f);
    const std::int64_t fadeIn = truncToInt(p.getFloat(timer::kFadeIn, 0.0f));
    const std::int64_t fadeOut = truncToInt(p.getFloat(timer::kFadeOut, 0.0f)); // negative
    const float fade = p.getFloat(timer::kFade, 0.0f);
    const std::int64_t f = m_Frame;
    float k = fade;
    // The test for 0 also guards the division. With a fade in of 10 frames, the fifth frame after
    // the first feeds 50 to the curve.
    if (fadeIn != 0 && window.first() <= f && f <= window.first() + fadeIn)
        k = sCurve(1.0f / static_cast<float>(fadeIn) * static_cast<float>(f - window.first()) * 100.0f, 100.0f) *
            100.0f * (fade / 100.0f);
    // The length is negative, so the fade begins that many frames before the last one. With -10
    // and a last frame of 50, the curve is fed 100 at frame 40, 50 at frame 45 and 0 at frame 50.
    if (fadeOut != 0 && window.last() + fadeOut <= f && f <= window.last())
        k = sCurve((1.0f / static_cast<float>(fadeOut) * static_cast<float>(f - (window.last() + fadeOut)) + 1.0f) *
                       100.0f,
                   100.0f) *
            100.0f * (fade / 100.0f);
    return k;
}

void cTimerRenderer::setupTextStyles(StyledText& text, StyledText& shadow, float fade)
{
    tplugin::iParameterSet& p = *m_Parameters;
    // render2D computes the same height for its offsets; the two expressions must stay equal, or
    // box and shadow would no longer fit the text.
    const float fontHeight = p.getFloat(styledtext::kFontHeight, 20.0f) * m_Height / 576.0f;
    // An alpha is kept in a byte, then faded.
    const auto faded = [&p, fade](const wchar_t* key) {
        // A stored alpha of 200 at a fade of 50 percent gives 100.
        return alphaByte(alphaByte(p.getFloat(key, 255.0f)) * static_cast<double>(fade) / 100.0);
    };

    // The timer's text is always in the regular style.
    setTextShapes(text, shadow, p, fontHeight, 0, m_Width);

    const ColourBytes face = colourBytes(p, styledtext::kTextColour, kFallbackWhite);
    // Switching the face off only makes it transparent; outline and glow keep their own alphas.
    text.setFaceColour(face.r, face.g, face.b,
                       p.getBool(styledtext::kFaceOn, true) ? faded(styledtext::kTextAlpha) : 0);
    const ColourBytes outline = colourBytes(p, styledtext::kOutlineColour, kFallbackYellow);
    text.setOutlineColour(outline.r, outline.g, outline.b, faded(styledtext::kOutlineAlpha));
    const ColourBytes glow = colourBytes(p, styledtext::kGlowColour, kFallbackYellow);
    text.setGlowColour(glow.r, glow.g, glow.b, faded(styledtext::kGlowAlpha));

    // The shadow is the face alone, without glow.
    const ColourBytes shade = colourBytes(p, styledtext::kShadowColour, kFallbackCyan);
    shadow.setFaceColour(shade.r, shade.g, shade.b, faded(styledtext::kShadowAlpha));
}

// The order matters: the styles must be set before the text is measured, and the measured size is
// needed for the box and for the final height of the text.
void cTimerRenderer::render2D(lx2d::Graphics* graphics)
{
    if (!graphics || !m_Parameters)
        return;
    tplugin::iParameterSet& p = *m_Parameters;
    applyAspectScale(graphics, m_Height);
    const float a = pictureScale();

    float eye = 0.0f, spread = 0.0f;
    // Any other eye state, "mono" included, leaves both shifts at 0.
    if (p.getProperty(styledtext::kEyeState, L"mono") == L"right") {
        eye = 2.0f * p.getFloat(styledtext::kDisparity, 3.0f);
        spread = p.getFloat(styledtext::kSpread, 0.0f);
    }
    const int passes = smoothingPasses(p);
    const bool shadowOn = p.getBool(styledtext::kShadowOn, true);
    const bool anyBox = p.getBool(styledtext::kBoxOn, false) || p.getBool(timer::kBoxBorderOn, false) ||
                        p.getBool(styledtext::kBoxShadowOn, false);
    const int trimX = truncToInt(p.getFloat(styledtext::kBoxTrimX, 0.0f));
    const int moveX = truncToInt(p.getFloat(styledtext::kBoxMoveX, 0.0f));

    StyledText text, shadow;
    const std::wstring display = getStringToDisplay();
    const float fade = fadeOfFrame();
    setupTextStyles(text, shadow, fade);

    const float fontHeight = p.getFloat(styledtext::kFontHeight, 20.0f) * m_Height / 576.0f;
    // Truncated twice: a stored 40.9 becomes 40, and at a font height of 93.75 that is 37.5, so
    // 37. The horizontal trim above is not scaled by the font.
    const int trimY = truncToInt(truncToInt(p.getFloat(styledtext::kBoxTrimY, 0.0f)) * fontHeight / 100.0f);
    const int moveY = truncToInt(truncToInt(p.getFloat(styledtext::kBoxMoveY, 0.0f)) * fontHeight / 100.0f);

    // The text pad counts from the picture's centre in input pixels; the shadow pad's distance from it is in
    // percent of the font height.
    const float x0 = p.getFloat(styledtext::kTextPositionX, 0.0f) * a;
    const float y0 = p.getFloat(styledtext::kTextPositionY, 0.0f) * a;
    const float shadowX = p.getFloat(styledtext::kTextShadowX, 0.0f) - x0 - 50.0f + 4.0f;
    const float shadowY = p.getFloat(styledtext::kTextShadowY, 0.0f) - y0 + 4.0f;
    const float tx = x0 + m_Width * 0.5f;
    float ty = y0 + m_Height * 0.5f;
    int textWidth = 0, textHeight = 0;
    text.measure(*graphics, display, textWidth, textHeight);
    // Moves the text up by its measured height. The turn below still uses the position without
    // this step, so the pivot does not depend on the height.
    ty -= toDrawY(static_cast<float>(textHeight));

    // Text, shadow and box turn together about the text position.
    lx2d::Matrix turn;
    // Each step is prepended, so points go through them in reverse: the text position is moved to
    // the origin, the turn is made, and the position is moved back.
    turn.Translate(m_Width * 0.5f + x0, m_Height * 0.5f + y0, lx2d::MatrixOrderPrepend);
    turn.Rotate(p.getFloat(timer::kRotation, 0.0f), lx2d::MatrixOrderPrepend);
    turn.Translate(-(m_Width * 0.5f + x0), -(m_Height * 0.5f + y0), lx2d::MatrixOrderPrepend);
    graphics->SetTransform(&turn);

    const int halfSpread = truncToInt(spread * 0.5f);
    // The box takes the eye's shift alone; shadow and text below add half and all of the spread.
    // With a disparity of 3 and a spread of -4 the shifts are 6, 4 and 2.
    const int boxX = truncToInt(toDrawX(static_cast<float>(moveX) + tx) + eye);
    const int boxY = truncToInt(toDrawY(static_cast<float>(moveY) + ty));
    // Sums of converted values are converted again: each may be held at the end of the range.
    const int boxW = truncToInt(static_cast<double>(textWidth) + trimX);
    const int boxH = truncToInt(static_cast<double>(textHeight) + trimY);
    // The shadow's distance is scaled by the font height, so it grows with the text: 10 at a font
    // height of 50 moves it by 5.
    const float shadowAtX = toDrawX(shadowX * fontHeight / 100.0f + tx) + eye + spread * 0.5f;
    const float shadowAtY = toDrawY(shadowY * fontHeight / 100.0f + ty);
    const float textAtX = toDrawX(tx) + eye + spread;
    const float textAtY = toDrawY(ty);

    // The frame holds plain pointers to the local text and shadow and to the layer store, so it
    // must not be kept beyond this call.
    TextFrame frame;
    frame.main = &text;
    // A null pointer stands for a shadow that is switched off.
    frame.shadow = shadowOn ? &shadow : nullptr;
    frame.text = display;
    frame.textX = textAtX;
    frame.textY = textAtY;
    frame.shadowX = shadowAtX;
    frame.shadowY = shadowAtY;
    frame.textWidth = textWidth;
    frame.textHeight = textHeight;
    frame.fontHeight = fontHeight;
    frame.frameHeight = m_Height;
    frame.straight = p.getBool(styledtext::kQuality, true);
    frame.boxShows = anyBox;
    if (!frame.straight) {
        // Both layers carry the fade again as their opacity.
        frame.shadowType = p.getInt(styledtext::kShadowType);
        frame.filterType = p.getInt(styledtext::kFilterType);
        frame.passes = passes;
        // One pass gives a bias of -2, four passes give 1.
        frame.shadeBias = passes - 3;
        frame.faceOpacity = fade / 100.0f;
        frame.shadowOpacity = fade / 100.0f;
        frame.layers = &m_Layers;
    }
    // The box is handed over as a callback that captures locals by reference, so it may run only
    // while this call lasts.
    drawTextFrame(*graphics, frame, [&] { return drawTimerBox(*graphics, boxX, boxY, boxW, boxH, fade, halfSpread); });
}

} // namespace allplugins
