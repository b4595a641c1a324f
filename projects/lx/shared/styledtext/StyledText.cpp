/*
 * Draws one text with a face, an optional outline, glow and sheens, or only measures it. The
 * setters prepare derived values such as the glow step and the ring colours, and draw builds its
 * font, brushes and pens from them on each call without changing the record. draw works either on
 * the whole string or, in glyph mode, character by character with cells and spacing factors of its
 * own. measure runs draw without painting, so both agree on the width, while prepareFill readies
 * the whole string's face fill ahead of a later draw.
 */
#include "StyledText.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "lx2d/Brush.h"
#include "lx2d/Font.h"
#include "lx2d/FontFamily.h"
#include "lx2d/Graphics.h"
#include "lx2d/GraphicsPath.h"
#include "lx2d/LinearGradientBrush.h"
#include "lx2d/Pen.h"

#include "ParameterValues.h"

namespace allplugins {

namespace {

// Digits and signs take the cell of "0"; punctuation takes the cell of "." less the dot adjustment.
constexpr std::wstring_view kNumberCharacters = L"-+1234567890";
constexpr std::wstring_view kPunctuation = L"*<>{}!?/.,;:[]()`";

// Sizes the divisor table, the pen array and every ring loop, so a change here needs a matching
// change to the divisors.
constexpr int kGlowRings = 7;

// A count of 0 or less would make the period infinite or turn it over.
float sheenRepetitions(float repetitions)
{
    // Infinity passes the first test but would shrink the period to nothing; NaN already fails the
    // first test.
    return repetitions > 0.0f && std::isfinite(repetitions) ? repetitions : 1.0f;
}

lx2d::FontFamily familyNamed(const std::wstring& name)
{
    // A name that is not installed still gives a usable family, so the callers need no failure
    // path.
    lx2d::FontFamily family(name.c_str());
    if (!family.IsAvailable())
        return *lx2d::FontFamily::GenericSansSerif();
    return family;
}

float measuredWidth(const lx2d::Graphics& graphics, const std::wstring& text, const lx2d::Font& font)
{
    lx2d::RectF box;
    graphics.MeasureString(text.c_str(), static_cast<int>(text.size()), &font, lx2d::PointF(0.0f, 0.0f), &box);
    return box.Width;
}

// A sheen: within each period of the rectangle the base colour up to 0.5 - w, rising to the sheen colour in
// the middle and falling back by 0.5 + w, where w is the width percentage of 0.49.
std::unique_ptr<lx2d::LinearGradientBrush> sheenBrush(const lx2d::RectF& period, std::uint32_t base,
                                                      std::uint32_t sheen, int angle, bool angleScalable,
                                                      int widthPercent)
{
    auto brush = std::make_unique<lx2d::LinearGradientBrush>(period, lx2d::Color(base), lx2d::Color(sheen),
                                                             static_cast<float>(angle), angleScalable);
    // The period is usually far smaller than the text, so the brush has to repeat to cover it.
    brush->SetWrapMode(lx2d::WrapModeTile);
    // A width of 50 gives w = 0.245 and stops at 0.255, 0.5 and 0.745. The factor 0.49 rather than
    // 0.5 keeps the outer stops off 0 and 1 even at 100, where they are 0.01 and 0.99.
    const float w = static_cast<float>(widthPercent) / 100.0f * 0.49f;
    const lx2d::Color colours[] = {lx2d::Color(base), lx2d::Color(base), lx2d::Color(sheen), lx2d::Color(base),
                                   lx2d::Color(base)};
    const float positions[] = {0.0f, 0.5f - w, 0.5f, 0.5f + w, 1.0f};
    brush->SetInterpolationColors(colours, positions, 5);
    return brush;
}

// Pen 0 draws the outline; pens 1 to 7 the glow rings, each a glow step wider than the one inside it.
struct OutlinePens {
    // Reads the record's widths and colours once; a null sheen leaves the outline in its plain
    // colour.
    OutlinePens(const StyledText& text, const lx2d::Brush* outlineSheen)
    {
        outline = std::make_unique<lx2d::Pen>(lx2d::Color(text.outlineColour()), text.outlineWidth());
        if (outlineSheen)
            outline->SetBrush(outlineSheen);
        outline->SetLineJoin(lx2d::LineJoinRound);
        for (int k = 1; k <= kGlowRings; ++k) {
            // The outline's width is added so that each ring shows beyond it: with an outline of 4
            // and a step of 5 the rings are 9, 14 and so on up to 39 wide. A stroke is centred on
            // the path, so half of that lies outside the letter.
            glow[k - 1] = std::make_unique<lx2d::Pen>(lx2d::Color(text.glowColours()[k - 1]),
                                                      static_cast<float>(k) * text.glowStep() + text.outlineWidth());
            glow[k - 1]->SetLineJoin(lx2d::LineJoinRound);
        }
    }

    // The glow widest and faintest first, then the outline over it.
    void stroke(lx2d::Graphics& graphics, const lx2d::GraphicsPath& path, bool withGlow) const
    {
        if (withGlow)
            for (int k = kGlowRings; k >= 1; --k)
                graphics.DrawPath(glow[k - 1].get(), &path);
        graphics.DrawPath(outline.get(), &path);
    }

    std::unique_ptr<lx2d::Pen> outline;
    std::unique_ptr<lx2d::Pen> glow[kGlowRings];
};

} // namespace

void StyledText::setGlowWidth(float glow, float imageWidth)
{
    // Uses the font size held now, so setFontSize must come first, and imageWidth must not be 0.
    // Size 96 with a glow of 20 on a frame 1920 wide gives a step of 5 pixels.
    m_GlowStep = static_cast<float>(m_FontSize) * glow / imageWidth * 5.0f;
}

void StyledText::setFaceSheen(bool on, int angle, int width, float repetitions)
{
    m_FaceSheenOn = on;
    m_FaceSheenAngle = angle;
    m_FaceSheenWidth = width;
    // Stored already checked, because draw divides the period by it.
    m_FaceSheenReps = sheenRepetitions(repetitions);
}

void StyledText::setOutlineSheen(bool on, int angle, int width, float repetitions)
{
    m_OutlineSheenOn = on;
    m_OutlineSheenAngle = angle;
    m_OutlineSheenWidth = width;
    m_OutlineSheenReps = sheenRepetitions(repetitions);
}

void StyledText::setGlowColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    // Ring 1 is the innermost. An alpha of 255 becomes 127, 63, 42, 31, 23, 18 and 14; where rings
    // overlap their alphas build up, so the glow is densest next to the letter.
    static constexpr int kDivisors[kGlowRings] = {2, 4, 6, 8, 11, 14, 18};
    for (int k = 0; k < kGlowRings; ++k)
        m_Glow[k] = pack(r, g, b, static_cast<std::uint8_t>(a / kDivisors[k]));
}

// Returns the text's advance in pixels, whether or not it paints. The sheen origin only shifts the
// sheen pattern; the text stands at the record's own position.
float StyledText::draw(lx2d::Graphics& graphics, std::wstring text, bool measureOnly, float sheenOriginX,
                       float sheenOriginY) const
{
    const lx2d::FontFamily family = familyNamed(m_FontName);
    const float emSize = static_cast<float>(m_FontSize);
    const lx2d::Font font(&family, emSize, m_FontStyle, lx2d::UnitPixel);
    const lx2d::SolidBrush face{lx2d::Color(m_Face)};

    lx2d::RectF zero;
    // The cell of "0" serves twice: as the common width of digits and signs in glyph mode, and as
    // the base of the sheen period.
    graphics.MeasureString(L"0", 1, &font, lx2d::PointF(0.0f, 0.0f), &zero);
    const float dotWidth = measuredWidth(graphics, L".", font);

    graphics.SetTextRenderingHint(lx2d::TextRenderingHintSystemDefault);
    if (!measureOnly)
        graphics.SetTextRenderingHint(lx2d::TextRenderingHintAntiAlias);
    graphics.SetSmoothingMode(lx2d::SmoothingModeAntiAlias);

    // The glow hangs on the outline: its pens exist only when this is true, so a glow without an
    // outline paints nothing.
    const bool outlined = m_OutlineWidth > 0.1f;
    const bool glowing = m_GlowStep != 0.0f;
    // Declared before the pens so that the outline's brush is destroyed after the pen that was
    // given it.
    std::unique_ptr<lx2d::LinearGradientBrush> faceSheen, outlineSheen;
    std::unique_ptr<OutlinePens> pens;
    // With a "0" cell 60 pixels wide and 3 repetitions the period is 20 pixels wide.
    if (!measureOnly) {
        // One sheen period is the "0" cell divided by the repetitions, anchored at the caller's origin.
        const lx2d::RectF outlinePeriod(zero.X + sheenOriginX, zero.Y + sheenOriginY, zero.Width / m_OutlineSheenReps,
                                        zero.Height / m_OutlineSheenReps);
        const lx2d::RectF facePeriod(zero.X + sheenOriginX, zero.Y + sheenOriginY, zero.Width / m_FaceSheenReps,
                                     zero.Height / m_FaceSheenReps);
        if (m_OutlineSheenOn)
            outlineSheen = sheenBrush(outlinePeriod, m_Outline, m_OutlineSheen, m_OutlineSheenAngle, false,
                                      m_OutlineSheenWidth);
        if (m_FaceSheenOn)
            faceSheen = sheenBrush(facePeriod, m_Face, m_FaceSheen, m_FaceSheenAngle, true, m_FaceSheenWidth);
        if (outlined)
            pens = std::make_unique<OutlinePens>(*this, outlineSheen.get());
    }

    // Equal cells for all digits keep a running number from shifting sideways as its digits
    // change.
    if (m_GlyphMode) {
        // Character by character, each in its own cell; the face sheen is not used here.
        float x = m_X, total = 0.0f;
        for (const wchar_t c : text) {
            const std::wstring one(1, c);
            float cell, factor = m_CharSpacing;
            // The character's class picks both its cell and its spacing factor. Anything outside
            // the three classes, letters for instance, is measured by itself and uses the
            // character spacing.
            if (kNumberCharacters.find(c) != std::wstring_view::npos) {
                cell = zero.Width;
                factor = m_NumberSpacing;
            } else if (kPunctuation.find(c) != std::wstring_view::npos) {
                cell = dotWidth - m_DotAdjustment;
                factor = m_NumberSpacing;
            } else if (c == L' ') {
                factor = m_SpaceSpacing;
                cell = dotWidth - factor;
            } else {
                cell = measuredWidth(graphics, one, font);
            }
            if (!measureOnly) {
                const lx2d::PointF at(x, m_Y);
                if (outlined) {
                    lx2d::GraphicsPath path;
                    path.AddString(one.c_str(), 1, &family, m_FontStyle, emSize, lx2d::RectF(x, m_Y, 0.0f, 0.0f));
                    pens->stroke(graphics, path, glowing);
                }
                graphics.DrawString(one.c_str(), 1, &font, at, &face);
            }
            // The factor scales the advance, not the glyph: a cell of 30 at a factor of 2/3 moves
            // on by 20. total leaves out the starting x, so the result is a width and not a
            // position.
            x += factor * cell;
            total += factor * cell;
        }
        return total;
    }

    // The whole text at once. Under an outline the face is drawn first as well, so that the strokes' inner half
    // lies over it and the face drawn last covers it again.
    if (!measureOnly) {
        const lx2d::PointF at(m_X, m_Y);
        const int length = static_cast<int>(text.size());
        if (outlined) {
            graphics.DrawString(text.c_str(), length, &font, at, &face);
            // The path takes the same family, style, size and position as DrawString, so that the
            // strokes follow the face's edge.
            lx2d::GraphicsPath path;
            path.AddString(text.c_str(), length, &family, m_FontStyle, emSize, lx2d::RectF(m_X, m_Y, 0.0f, 0.0f));
            pens->stroke(graphics, path, glowing);
        }
        // Only this last pass carries the sheen; the one under the outline uses the plain face
        // colour.
        graphics.DrawString(text.c_str(), length, &font, at,
                            faceSheen ? static_cast<const lx2d::Brush*>(faceSheen.get()) : &face);
    }
    // The spacing factors play no part here, as they are applied only in glyph mode.
    return measuredWidth(graphics, text, font);
}

// Returns the work of filling the face's coverage, to be run before draw, possibly on another
// thread. An empty function means there is nothing to prepare, so callers must test it before
// calling.
std::function<void()> StyledText::prepareFill(lx2d::Graphics& graphics, const std::wstring& text) const
{
    // The same hint that draw sets before painting, so the fill is prepared for the rendering that
    // will be used. It is set even when nothing is prepared.
    graphics.SetTextRenderingHint(lx2d::TextRenderingHintAntiAlias);
    // Glyph mode draws each character at its own place, which one fill of the whole string would
    // not match.
    if (m_GlyphMode || text.empty())
        return {};
    const lx2d::FontFamily family = familyNamed(m_FontName);
    const lx2d::Font font(&family, static_cast<float>(m_FontSize), m_FontStyle, lx2d::UnitPixel);
    // Font, text and position must equal those draw will use; changing the record in between would
    // leave the fill prepared for another drawing.
    return graphics.PrepareStringFill(text.c_str(), static_cast<int>(text.size()), &font, lx2d::PointF(m_X, m_Y));
}

void StyledText::measure(lx2d::Graphics& graphics, std::wstring text, int& width, int& height) const
{
    const lx2d::FontFamily family = familyNamed(m_FontName);
    const lx2d::Font font(&family, static_cast<float>(m_FontSize), m_FontStyle, lx2d::UnitPixel);
    lx2d::RectF x;
    // The height is that of a single "X", so it depends on the font alone and stays the same for
    // every text, an empty one included.
    graphics.MeasureString(L"X", 1, &font, lx2d::PointF(0.0f, 0.0f), &x);
    // Goes through draw so that the width follows the glyph mode and its spacing; the fraction is
    // dropped.
    width = truncToInt(draw(graphics, std::move(text), true, 0.0f, 0.0f));
    height = truncToInt(x.Height);
}

} // namespace allplugins
