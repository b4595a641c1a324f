// One frame of the counter: the text checked and built, the styles set up, the text placed from the page's
// pads, and box, shadow and main text drawn straight onto the picture or through smoothing layers.
#include "CounterRenderer.h"

#include <cmath>

#include "CounterKeys.h"
#include "ParameterValues.h"
#include "StyledTextKeys.h"
#include "StyledText.h"
#include "TextFrame.h"
#include "TextLayers.h"
#include "helpers/FontHelpers.h"
#include "logging/LXLog.h"
#include "lx2d/Graphics.h"

namespace allplugins {

namespace {

// Where the frame's pieces go, in drawing units before the text aspect.
struct Placement {
    float bx = 0.0f; // layout point of the main text
    float by = 0.0f;
    float shadowX = 0.0f; // layout point of the shadow
    float shadowY = 0.0f;
    float eye = 0.0f;    // right-eye offset of everything
    float spread = 0.0f; // further right-eye offset of the text (half of it for the shadow)
};

} // namespace

CounterRenderer::CounterRenderer()
{
    m_UseGL = false;
    m_Use2D = true;
    defaultFontName();
}

void CounterRenderer::render2D(lx2d::Graphics* graphics)
{
    if (!graphics || !m_Parameters)
        return;
    tplugin::iParameterSet& p = *m_Parameters;
    applyAspectScale(graphics, m_Height);

    Placement at;
    if (p.getProperty(styledtext::kEyeState, L"mono") == L"right") {
        at.eye = 2.0f * p.getFloat(styledtext::kDisparity, 3.0f);
        at.spread = p.getFloat(styledtext::kSpread, 0.0f);
    }

    if (p.getString(counter::kText, L" counting 00:00:00 *").find(L'~') == std::wstring::npos) {
        logWarning(L"error: there MUST be a tilde (~) in your text to mark where the number goes");
        logError(L"error: no ~ in source string 2D");
        return;
    }
    const int passes = smoothingPasses(p);

    // An aspect of 0 or less, or one that is not a number, would make the drawing vanish into a singular
    // transform; it counts as 1.
    float aspect = p.getFloat(counter::kAspect, 0.0f);
    if (!(aspect > 0.0f) || !std::isfinite(aspect))
        aspect = 1.0f;
    graphics->ScaleTransform(aspect, 1.0f, lx2d::MatrixOrderPrepend);

    const int sheenOpacity = truncToInt(p.getFloat(counter::kBoxSheenOpacity, 0.0f) * 2.55);
    StyledText main, shadow;
    const std::wstring text = buildCounterText();
    setUpTextStyles(main, shadow);

    const float fontHeight = p.getFloat(styledtext::kFontHeight, 20.0f) * m_Height / 576.0f;
    const int growY = truncToInt(truncToInt(p.getFloat(styledtext::kBoxTrimY, 0.0f)) * fontHeight / 100.0f);
    const int moveY = truncToInt(truncToInt(p.getFloat(styledtext::kBoxMoveY, 0.0f)) * fontHeight / 100.0f);

    // The text pad at (0, 0) centres the layout point across the frame and puts it one text height above the
    // middle; the shadow pad's offset from the text pad is in percent of the text height.
    const float tx = p.getFloat(styledtext::kTextPositionX, 0.0f), ty = p.getFloat(styledtext::kTextPositionY, 0.0f);
    const float sx = p.getFloat(styledtext::kTextShadowX, 0.0f) - tx - 46.0f;
    const float sy = p.getFloat(styledtext::kTextShadowY, 0.0f) - ty + 4.0f;
    at.by = ty + 0.5f * m_Height - fontHeight;
    at.bx = (0.5f * m_Width + tx) / aspect;
    at.shadowX = static_cast<float>(at.bx + static_cast<double>(sx) * fontHeight / 100.0);
    at.shadowY = static_cast<float>(at.by + static_cast<double>(sy) * fontHeight / 100.0);
    const float halfSpread = static_cast<float>(0.5 * at.spread);

    int textWidth = 0, textHeight = 0;
    main.measure(*graphics, text, textWidth, textHeight);
    const int boxX = truncToInt(toDrawX(truncToInt(p.getFloat(styledtext::kBoxMoveX, 0.0f)) + at.bx) + at.eye);
    const int boxY = truncToInt(toDrawY(moveY + at.by));
    // Sums of converted values are converted again: each may be held at the end of the range.
    const int boxW = truncToInt(static_cast<double>(textWidth) + truncToInt(p.getFloat(styledtext::kBoxTrimX, 0.0f)));
    const int boxH = truncToInt(static_cast<double>(textHeight) + growY);
    const bool sheenOn = p.getBool(counter::kBoxSheenOn, false);
    const int sheenAngle = truncToInt(p.getFloat(counter::kBoxSheenAngle, 0.0f));
    const int sheenWidth = truncToInt(p.getFloat(counter::kBoxSheenWidth, 0.0f));
    const float faceTrimY = p.getFloat(counter::kFaceTrimY, 0.0f);

    // The main text is drawn even with the face off: its face is then transparent, and the outline and glow
    // (and a face sheen) still show.
    TextFrame frame;
    frame.main = &main;
    frame.shadow = p.getBool(styledtext::kShadowOn, true) ? &shadow : nullptr;
    frame.text = text;
    frame.textX = toDrawX(at.bx) + at.eye + at.spread;
    frame.textY = toDrawY(at.by);
    frame.shadowX = toDrawX(at.shadowX) + at.eye + halfSpread;
    frame.shadowY = toDrawY(at.shadowY);
    frame.sheenX = at.bx;
    frame.sheenY = at.by + faceTrimY;
    frame.textWidth = textWidth;
    frame.textHeight = textHeight;
    frame.fontHeight = fontHeight;
    frame.frameHeight = static_cast<float>(m_Height);
    frame.straight = p.getBool(styledtext::kQuality, true);
    frame.boxShows = p.getBool(styledtext::kBoxOn, false) || p.getBool(counter::kBoxBorderOn, false) ||
                     p.getBool(styledtext::kBoxShadowOn, false);
    if (!frame.straight) {
        frame.shadowType = p.getInt(styledtext::kShadowType);
        frame.filterType = p.getInt(styledtext::kFilterType);
        frame.passes = passes;
        frame.shadeBias = passes - 1;
        frame.faceOpacity = 1.0f;
        frame.shadowOpacity = p.getFloat(counter::kFade, 0.0f) / 100.0f;
        frame.layers = m_Layers;
    }
    drawTextFrame(*graphics, frame, [&] {
        return drawTextBox(*graphics, boxX, boxY, boxW, boxH, sheenOn, sheenAngle, sheenWidth, sheenOpacity);
    });
}

} // namespace allplugins
