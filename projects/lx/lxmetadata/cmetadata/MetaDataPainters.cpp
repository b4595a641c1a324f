// The overlay's painters: a justified text line on a box with a drop shadow, the clip-details block and a lamp.
#include <memory>
#include <vector>

#include <lx2d/Bitmap.h>
#include <lx2d/Graphics.h>

#include "Caption.h"
#include "MetaDataPictures.h"
#include "cMetaDataRenderer.h"
#include "helpers/NumberConversions.h"
#include "helpers/TextFormat.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

namespace {
// Both sizes count the terminating null, so they leave 255 and 511 characters. Raising kLongBuffer
// alone would show no more of a key's value, since the record has already cut it to
// kShownValueCharacters.
constexpr int kShortBuffer = 256;
constexpr int kLongBuffer = 512;

} // namespace

void cMetaDataRenderer::drawUserTextBox(lx2d::Graphics& graphics, const std::wstring& text, const RowStyle& style)
{
    drawTextLine(graphics, text, style, kShortBuffer, 2.0f);
}

void cMetaDataRenderer::drawMetadataLine(lx2d::Graphics& graphics, const std::wstring& text, const RowStyle& style)
{
    drawTextLine(graphics, text, style, kLongBuffer, 3.0f);
}

// The style's point is the bottom of the row: the text moves up by its measured height, then left
// by half its width for justification 2 or all of it for 3; any other value starts at the point.
// Whole pixels are used, so a width of 101 centred moves 50.
void cMetaDataRenderer::drawTextLine(lx2d::Graphics& graphics, const std::wstring& text, const RowStyle& style,
                                     int bufferSize, float shadowOffset)
{
    // The text comes from the clip's metadata or the user: an argument, never a format, and cut to the buffer.
    std::vector<wchar_t> buffer(static_cast<size_t>(bufferSize));
    formatToBufferN(buffer.data(), buffer.size(), L"%ls", text.c_str());
    const std::wstring shown(buffer.data());
    lx2d::PointF p = toDrawPoint(lx2d::PointF(style.x, style.y));
    // Leaving here keeps an empty box off the picture and guards the font, which is dereferenced
    // from here on.
    if (shown.empty() || !style.font)
        return;
    const lx2d::RectF measured = measureCaption(graphics, shown, *style.font, p);
    const int wi = truncToInt(measured.Width);
    p.Y -= static_cast<float>(truncToInt(measured.Height));
    if (style.justification == 2)
        p.X -= static_cast<float>(wi / 2);
    else if (style.justification == 3)
        p.X -= static_cast<float>(wi);
    drawBoxedRow(graphics, shown, style, p, shadowOffset);
}

void cMetaDataRenderer::drawClipDetails(lx2d::Graphics& graphics, const ClipDetails& details, const RowStyle& style)
{
    if (!style.font)
        return;
    // The out point as a time code is the last frame shown; as a number it is the frame after it.
    torvane::cTimeCode out = details.clipIn;
    // With clipIn at frame 100 and a lastFrameCode of 50 frames, out becomes 149. The frame-number
    // layout adds details.lastFrame instead and prints 150 when that is 50 too.
    out += details.lastFrameCode;
    out -= 1;

    // Without an owner, a main input or its format info, the scan text falls back to "interlaced
    // /PsF".
    cPtr<tplugin::iSource> input = getOwner() ? getOwner()->getMainInput() : cPtr<tplugin::iSource>();
    cPtr<tplugin::iFormatInfo> info = input ? input->getInfo() : cPtr<tplugin::iFormatInfo>();
    const wchar_t* scan = info && info->getProgressiveScan() != 0 ? L"progressive" : L"interlaced /PsF";

    // The clip name comes last in both full layouts, so a long name loses its own end and not the
    // figures before it.
    wchar_t text[kShortBuffer];
    if (!details.allData)
        formatToBuffer(text, L"%ls ", details.clipName.c_str());
    else if (details.frames)
        formatToBuffer(text, L"%d x %d  %2.2ffps %ls \nin:%d   out:%d \nduration <%d> \n%ls", details.width,
                       details.height, static_cast<double>(details.rateShown), scan,
                       details.clipIn.framesSinceMidnight(), details.clipIn.framesSinceMidnight() + details.lastFrame,
                       details.lastFrameCode.framesSinceMidnight(), details.clipName.c_str());
    else
        formatToBuffer(text, L"%d x %d  %2.2ffps %ls \nin %ls     out %ls \nduration <%ls> \n%ls", details.width,
                       details.height, static_cast<double>(details.rateShown), scan, details.clipIn.toString().c_str(),
                       out.toString().c_str(), details.lastFrameCode.toString().c_str(), details.clipName.c_str());

    lx2d::PointF p(style.x, style.y);
    const lx2d::RectF measured = measureCaption(graphics, text, *style.font, p);
    p.Y -= static_cast<float>(truncToInt(measured.Height));
    // The shift keeps its fraction here, unlike in drawTextLine: a width of 101 centred moves
    // 50.5.
    if (style.justification == 2)
        p.X -= measured.Width * 0.5f;
    else if (style.justification == 3)
        p.X -= measured.Width;
    drawBoxedRow(graphics, text, style, p, 3.0f);
}

// The style's font must not be null; both callers check it first. With p at (100, 200) and a
// shadowOffset of 3, the box starts at (100, 196), the shadow at (100, 200) and the text at (97,
// 197).
void cMetaDataRenderer::drawBoxedRow(lx2d::Graphics& graphics, const std::wstring& text, const RowStyle& style,
                                     const lx2d::PointF& p, float shadowOffset)
{
    // The box starts 4 pixels above the shadow, which lies at p; the text is up and left of it.
    drawCaption(graphics, text, *style.font, lx2d::PointF(p.X, p.Y - 4.0f),
                {.box = withAlpha(style.boxAlpha, 0),
                 .shadow = withAlpha(style.textAlpha, 0),
                 .shadowOffset = {0.0f, 4.0f},
                 .text = style.textColour,
                 .textOffset = {-shadowOffset, 4.0f - shadowOffset}});
}

// The point is the lamp's centre: a side of 25 at column 100 starts at 100 - 12 = 88 and covers
// columns 88 to 112. The picture is scaled to the side, and a number outside 1 to 7 draws nothing.
void cMetaDataRenderer::drawLed(lx2d::Graphics& graphics, int x, int y, int side, int picture)
{
    const lx2d::PointF p = toDrawPoint(lx2d::PointF(static_cast<float>(x), static_cast<float>(y)));
    const int px = truncToInt(p.X), py = truncToInt(p.Y);
    // lampBitmap hands out a new bitmap on each call, so it is owned here and deleted on every way
    // out.
    std::unique_ptr<lx2d::Bitmap> lamp(lampBitmap(picture));
    if (!lamp || side <= 0)
        return;
    graphics.DrawImage(lamp.get(), px - side / 2, py - side / 2, side, side);
}

} // namespace allplugins
