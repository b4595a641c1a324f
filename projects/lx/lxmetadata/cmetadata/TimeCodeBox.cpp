// The time-code box of the overlay: the frame's destination (timeline) and source time codes, or their frame
// numbers, on boxes, with a progress line under the destination line.
#include <lx2d/Brush.h>
#include <lx2d/Graphics.h>

#include "Caption.h"
#include "MetaDataKeys.h"
#include "ProgressLine.h"
#include "cMetaDataRenderer.h"
#include "helpers/NumberConversions.h"
#include "helpers/TextFormat.h"

namespace allplugins {

using namespace metadata;

namespace {
// The grey has no alpha of its own and gets the style's through withAlpha; the progress colour is
// full ARGB and stays opaque whatever the style says.
constexpr std::uint32_t kInvertedGrey = 0xEDEDEDu;
constexpr lx2d::ARGB kProgressColour = 0xFFFFC800u;

} // namespace

// Both rows take their place from the destination text's measured size, even when only the source
// is shown. m_Parameters must be set before the call, as it is dereferenced at once.
void cMetaDataRenderer::drawTimeCodeBox(lx2d::Graphics& graphics, const TimeCodeBox& box)
{
    tplugin::iParameterSet& parameters = *m_Parameters;
    const bool showSource = parameters.getBool(kShowSource, false);
    const bool showDest = parameters.getBool(kShowDest, false);
    if (!box.style.font || (!showSource && !showDest))
        return;

    wchar_t destinationText[256];
    wchar_t sourceText[256];
    if (parameters.getBool(kFrames, false)) {
        // Destination frames are counted from 1 and source frames from 0: at midnight the rows
        // read 000001 and 000000. The LL also widens the sum to what %lld expects.
        formatToBuffer(destinationText, L"DST Fr# %6.6lld", box.destination.framesSinceMidnight() + 1LL);
        formatToBuffer(sourceText, L"SRC Fr# %6.6d", box.source.framesSinceMidnight());
    } else {
        const bool prefix = parameters.getBool(kTimeCodePrefix, false);
        formatToBuffer(destinationText, prefix ? L"DST. %ls" : L"%ls", box.destination.toString().c_str());
        formatToBuffer(sourceText, prefix ? L"SRC. %ls" : L"%ls", box.source.toString().c_str());
    }

    const auto [red, green, blue] = box.rgb;
    const std::uint32_t rgb = static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue;
    const bool invert = parameters.getBool(kInvert, false);
    // Inverting turns box and shadow grey and complements the text colour: 0xFF8000 becomes
    // 0x007FFF. The mask clears the top byte that ~ fills, leaving alpha to withAlpha.
    const CaptionStyle caption{.box = withAlpha(box.style.boxAlpha, invert ? kInvertedGrey : 0u),
                               .shadow = withAlpha(box.style.textAlpha, invert ? kInvertedGrey : 0u),
                               .shadowOffset = toDrawPoint(lx2d::PointF(1.0f, 1.0f)),
                               .text = withAlpha(box.style.textAlpha, invert ? (~rgb & 0x00FFFFFFu) : rgb)};
    const lx2d::Font& font = *box.style.font;

    const lx2d::RectF measured = measureCaption(graphics, destinationText, font, box.anchor);
    const float w = measured.Width, h = measured.Height;
    const int hi = truncToInt(h);
    float y = box.anchor.Y - static_cast<float>(hi);
    float x = box.anchor.X;
    if (box.style.justification == 2)
        x -= w * 0.5f;
    else if (box.style.justification == 3)
        x -= w;
    // The source row needs room below, so the block moves up one row. With the anchor at 500 and a
    // height of 20, the destination starts at 460 and the source at 483. The source keeps that
    // place when shown alone.
    if (showSource)
        y -= static_cast<float>(hi);

    if (showDest) {
        // The line goes under the box before the text, which stays on top of it.
        const lx2d::SolidBrush boxBrush{lx2d::Color(caption.box)};
        graphics.FillRectangle(&boxBrush, x, y, w, h);
        // Two pixels separate the box's bottom from the line: y 460 and h 20 put it at 482.
        drawProgressFill(graphics, x + 1.0f, static_cast<float>(truncToInt(y + h) + 2), 0.0f, m_Frame, m_LastFrame, w,
                         2.0f, kProgressColour);
        // The box is already painted, so it is switched off here; a second one would cover the
        // progress line where they meet and double a translucent box's alpha.
        drawCaption(
            graphics, destinationText, font, lx2d::PointF(x, y),
            {.boxed = false, .shadow = caption.shadow, .shadowOffset = caption.shadowOffset, .text = caption.text});
    }
    if (showSource) {
        // The source line keeps the destination line's x, justified by the destination text.
        drawCaption(graphics, sourceText, font, lx2d::PointF(x, static_cast<float>(truncToInt(y + h + 1.0f) + 2)),
                    caption);
    }
}

} // namespace allplugins
