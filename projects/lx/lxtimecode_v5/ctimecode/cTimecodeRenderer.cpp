/*
 * Burns the chosen elements into the frame in one 2-D pass. It first derives what they share: the
 * scale from input to output pixels, the right eye's offset, colours, fonts and the frame rate.
 * Then it draws clip details, reel, studio text, timeline caption, source caption and logo in that
 * order, so a later element covers an earlier one where they overlap. The texts all end in
 * drawCaption and differ in the style they pass; the progress line and the logo are drawn
 * directly.
 */
#include "cTimecodeRenderer.h"

#include <memory>

#include <lx2d/Bitmap.h>
#include <lx2d/Font.h>
#include <lx2d/Geometry.h>
#include <lx2d/Graphics.h>
#include <lx2d/Pen.h>

#include "BurnInTimes.h"
#include "Caption.h"
#include "FrameInfos.h"
#include "ProgressLine.h"
#include "TimecodeKeys.h"
#include "TimecodeLogos.h"
#include "helpers/ColourHelpers.h"
#include "helpers/FontHelpers.h"
#include "helpers/NumberConversions.h"
#include "helpers/TextFormat.h"

namespace allplugins {

namespace {
constexpr lx2d::ARGB kProgressFill = 0xFFFFC802;
constexpr lx2d::ARGB kOpaqueBlack = 0xFF000000;
constexpr lx2d::ARGB kOpaqueWhite = 0xFFFFFFFF;

// Box, shadow and text of the captions and the reel, normal or inverted.
struct CaptionColours {
    lx2d::ARGB box, shadow, text;
};

// The slider's alpha goes into the box alone; text and shadow have fixed alphas, so they stay
// readable over an invisible box. A boxAlpha of 0x80 gives 0x80000000, or 0x80EDEDED when
// inverted.
CaptionColours captionColours(bool invert, std::uint8_t boxAlpha)
{
    // Widened before the shift, because a byte would be promoted to a signed int and values from
    // 128 up would reach its sign bit.
    const lx2d::ARGB alpha = static_cast<lx2d::ARGB>(boxAlpha) << 24;
    if (invert)
        return {alpha | 0xEDEDEDu, 0xEDEDEDEDu, 0xFF000000u};
    return {alpha, 0xED101010u, 0xEDEDEDEDu};
}

// A size of the element whose key is on, with its font.
struct Size {
    // Both members are borrowed: the fonts are locals of render2D and outlive the loops that use
    // them.
    const wchar_t* key;
    const lx2d::Font* font;
};

// A text from outside (a name the user typed) as the burn-in's 100-character buffers hold it.
std::wstring bounded(const std::wstring& text)
{
    wchar_t buffer[100];
    // The text is passed as an argument and not as the format, so a percent sign typed by the user
    // is printed as it is. At most 99 characters fit beside the terminator.
    formatToBuffer(buffer, L"%ls", text.c_str());
    return buffer;
}
} // namespace

cTimecodeRenderer::cTimecodeRenderer()
{
    m_UseGL = false;
    m_Use2D = true;
    defaultFontName();
}

void cTimecodeRenderer::render2D(lx2d::Graphics* graphics)
{
    if (!graphics || !m_Parameters)
        return;
    // Time codes come from the result, size, rate, start and name from the input: without both there is nothing
    // to burn in, and the frame stays as it came.
    const FrameInfos infos = frameInfos(*this);
    if (!infos.result || !infos.input)
        return;
    tplugin::iParameterSet& p = *m_Parameters;
    int inputWidth = 0, inputHeight = 0;
    infos.input->getFrameSize(inputWidth, inputHeight);
    // Output pixels per input pixel: 960 over 1920 gives 0.5, so a pad at x 1440 lands at 720. An
    // input without a width counts as unscaled, which avoids a division by zero.
    const float s = inputWidth > 0 ? m_Width / static_cast<float>(inputWidth) : 1.0f;
    // After this call, positions in output pixels go through toDrawPoint, toDrawX or toDrawY
    // before they are drawn.
    applyAspectScale(graphics, m_Height);

    // Zero for the left eye and for mono. The offset is added after scaling, so it is the same
    // number of pixels at every output size.
    const float o = p.getProperty(timecode::kEyeState, L"mono") == L"right"
                        ? 2.0f * p.getFloat(timecode::kDisparity, 3.0f)
                        : 0.0f;
    const float basis = static_cast<float>(truncToInt(m_Height)) * p.getFloat(timecode::kHeight, 0.0f);
    const std::uint8_t boxAlpha = alphaByte(p.getFloat(timecode::kTransparency, 0.0f) * 255.0f / 100.0f);
    // The alpha stored with the colour is dropped; the separate alpha slider decides.
    unsigned char red = 0, green = 0, blue = 0, unused = 0;
    colourToRGBABytes(p.getColour(timecode::kStudioColour, cColour(0, 1, 1)), red, green, blue, unused);
    const std::uint8_t studioAlpha = alphaByte(p.getFloat(timecode::kStudioAlpha, 255.0f));
    const lx2d::ARGB studioColour = lx2d::Color::MakeARGB(studioAlpha, red, green, blue);

    const std::wstring family = defaultFontName();
    // A larger divisor means smaller text. With a height of 1080 and a text size of 4 the basis is
    // 4320, so the captions' sizes are about 32.5, 43.2 and 54 pixels, and those of the details
    // about 22.7, 28.8 and 36.
    const auto font = [&](float divisor, const wchar_t* name) {
        return lx2d::Font(name, basis / divisor, lx2d::FontStyleRegular, lx2d::UnitPixel);
    };
    const lx2d::Font small = font(133, family.c_str()), medium = font(100, family.c_str()),
                     large = font(80, family.c_str());
    const lx2d::Font detailsSmall = font(190, L"Gulim"), detailsMedium = font(150, L"Gulim"),
                     detailsLarge = font(120, L"Gulim");
    graphics->SetTextRenderingHint(lx2d::TextRenderingHintAntiAlias);

    const CaptionColours colours = captionColours(p.getBool(timecode::kInvert, false), boxAlpha);
    // Every element takes its place from here, the logo included, so the right eye's offset moves
    // them all together.
    const auto pad = [&](const wchar_t* name) {
        return lx2d::PointF(p.getFloat(std::wstring(name) + L".x", 0.0f) * s + o,
                            p.getFloat(std::wstring(name) + L".y", 0.0f) * s);
    };
    const lx2d::PointF at = toDrawPoint(pad(timecode::kTimeCodePad));

    tplugin::iFormatInfo& result = *infos.result;
    tplugin::iFormatInfo& input = *infos.input;
    // One rate for all time codes of the frame, so that source, destination, clip start and length
    // count alike.
    const torvane::eFps fps = burnInRate(input, m_SharedData);
    const torvane::cTimeCode source = frameSourceTimeCode(result, fps);
    const torvane::cTimeCode destination = frameDestTimeCode(result, fps);
    // Switches the timeline caption and the clip details together.
    const bool frameNumbers = p.getBool(timecode::kFrames, false);

    if (p.getBool(timecode::kDetails, false)) {
        // Width and height are those of the output being rendered, not of the input clip.
        const timecode::ClipDetails details{.name = input.getName(),
                                            .width = truncToInt(m_Width),
                                            .height = truncToInt(m_Height),
                                            .rate = shownRate(fps, result.getSourceFlag1001()),
                                            .progressive = input.getProgressiveScan() != 0,
                                            .frameNumbers = frameNumbers,
                                            .lastFrame = m_LastFrame,
                                            .start = clipStartTimeCode(input, fps),
                                            .length = torvane::cTimeCode(m_LastFrame, fps, false)};
        // Key and font are paired so that one loop serves all sizes. If several are on, they are
        // drawn from the same origin, the largest last.
        for (const Size size :
             {Size{timecode::kDetailsSmall, &detailsSmall}, Size{timecode::kDetailsMedium, &detailsMedium},
              Size{timecode::kDetailsLarge, &detailsLarge}})
            if (p.getBool(size.key, false))
                drawClipDetails(*graphics, details, pad(timecode::kDetailsPad), *size.font);
    }
    if (p.getBool(timecode::kReel, false)) {
        // A missing key puts the fallback word into the picture, while an empty text draws nothing
        // at all.
        const std::wstring reel = p.getString(timecode::kReelText, L"not_found");
        const lx2d::PointF origin = pad(timecode::kReelPad);
        for (const Size size : {Size{timecode::kReelSmall, &small}, Size{timecode::kReelMedium, &medium},
                                Size{timecode::kReelLarge, &large}})
            if (p.getBool(size.key, false))
                drawBoxedText(*graphics, reel, origin.X, origin.Y, colours.text, colours.box, colours.shadow,
                              *size.font);
    }
    if (p.getBool(timecode::kStudio, false)) {
        const std::wstring studio = p.getString(timecode::kStudioText, L"not_found");
        const lx2d::PointF origin = pad(timecode::kStudioPad);
        for (const Size size : {Size{timecode::kStudioSmall, &small}, Size{timecode::kStudioMedium, &medium},
                                Size{timecode::kStudioLarge, &large}})
            if (p.getBool(size.key, false))
                drawShadowedText(*graphics, studio, origin.X, origin.Y, studioColour, studioAlpha, *size.font);
    }

    // The timeline caption's box places the source caption below it, drawn or not.
    const std::wstring timeline = timecode::timelineCaption(destination, frameNumbers,
                                                            p.getBool(timecode::kFeetFrames, false), m_Frame);
    // Measured with the medium font, which both captions use. The size dates from before any
    // drawing, so the line and the source caption can rely on it.
    const lx2d::RectF box = measureCaption(*graphics, timeline, medium, at);
    // With the caption at y 864 and a box 50 high, the line runs at 916 and the source caption
    // starts at 920.
    const int lineY = truncToInt(box.Height + at.Y + 2.0f);
    const CaptionStyle captionStyle{
        .box = colours.box, .shadow = colours.shadow, .shadowOffset = toDrawPoint({1.0f, 1.0f}), .text = colours.text};
    if (p.getBool(timecode::kShowDest, false)) {
        drawCaption(*graphics, timeline, medium, at, captionStyle);
        // The track: a band of the box colour with a thin line of the text colour along it.
        const int left = truncToInt(at.X) + 1, right = truncToInt(at.X + box.Width) - 1;
        // The band is drawn first, or it would hide the thin line in its middle. Both stop one
        // unit inside the box's left and right edges.
        const lx2d::Pen band(lx2d::Color(colours.box), 5.0f);
        graphics->DrawLine(&band, left, lineY, right, lineY);
        const lx2d::Pen line(lx2d::Color(colours.text), 1.0f);
        graphics->DrawLine(&line, left, lineY, right, lineY);
        // The same row as lineY for places inside the picture: a sum of 914.7 gives 916 either
        // way.
        const float fillY = static_cast<float>(truncToInt(box.Height + at.Y) + 2);
        drawProgressFill(*graphics, at.X + 1.0f, fillY, 1.0f, m_Frame, m_LastFrame, box.Width, 3.0f, kProgressFill);
    }
    // Four units below the line's middle clears the band, which reaches 2.5 down.
    if (p.getBool(timecode::kShowSource, false))
        drawCaption(*graphics, timecode::sourceCaption(source), medium,
                    lx2d::PointF(at.X, static_cast<float>(lineY + 4)), captionStyle);

    const int logo = p.getInt(timecode::kLogo);
    if (logo != 0) {
        // One side for width and height: every logo is drawn as a square of this size, whatever
        // the size of its own picture.
        const int side = truncToInt(p.getFloat(timecode::kLogoSize, 120.0f) * s);
        const lx2d::PointF centre = pad(timecode::kLogoPad);
        // Each call returns a new bitmap that belongs to the caller; the pointer deletes it at the
        // end of this block. It is null for a choice outside 1 to 4, and then nothing is drawn.
        const std::unique_ptr<lx2d::Bitmap> picture(timecode::logoPicture(logo));
        // The pad marks the logo's centre, so half a side is taken off: a centre at 960 with a
        // side of 60 starts at 930.
        if (picture)
            graphics->DrawImage(picture.get(), truncToInt(toDrawX(centre.X)) - side / 2,
                                truncToInt(toDrawY(centre.Y)) - side / 2, side, side);
    }
}

// Sets the details in white over black without a box, so neither the invert toggle nor the box
// opacity affects them.
void cTimecodeRenderer::drawClipDetails(lx2d::Graphics& graphics, const timecode::ClipDetails& details,
                                        lx2d::PointF origin, const lx2d::Font& font)
{
    // Here the shadow stays at the origin and the text moves one pixel up and left, the reverse of
    // the other captions, whose shadow moves down and right.
    const CaptionStyle raised{.boxed = false,
                              .shadow = kOpaqueBlack,
                              .shadowOffset = {0.0f, 0.0f},
                              .text = kOpaqueWhite,
                              .textOffset = toDrawPoint({-1.0f, -1.0f})};
    drawCaption(graphics, timecode::clipDetailsText(details), font, toDrawPoint(origin), raised);
}

void cTimecodeRenderer::drawBoxedText(lx2d::Graphics& graphics, const std::wstring& text, float x, float y,
                                      lx2d::ARGB textColour, lx2d::ARGB boxColour, lx2d::ARGB shadowColour,
                                      const lx2d::Font& font)
{
    const std::wstring shown = bounded(text);
    // Leaves before drawCaption, so an empty reel name does not put an empty box into the picture.
    if (shown.empty())
        return;
    drawCaption(
        graphics, shown, font, toDrawPoint({x, y}),
        {.box = boxColour, .shadow = shadowColour, .shadowOffset = toDrawPoint({1.0f, 1.0f}), .text = textColour});
}

// Draws without a box; the black shadow takes the text's own alpha, so both fade out together. An
// alpha of 0x80 gives the shadow 0x80000000.
void cTimecodeRenderer::drawShadowedText(lx2d::Graphics& graphics, const std::wstring& text, float x, float y,
                                         lx2d::ARGB colour, unsigned shadowAlpha, const lx2d::Font& font)
{
    const std::wstring shown = bounded(text);
    if (shown.empty())
        return;
    drawCaption(graphics, shown, font, toDrawPoint({x, y}),
                {.boxed = false,
                 .shadow = static_cast<lx2d::ARGB>(shadowAlpha & 0xFFu) << 24,
                 .shadowOffset = toDrawPoint({1.0f, 1.0f}),
                 .text = colour});
}

} // namespace allplugins
