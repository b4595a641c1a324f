#pragma once
// One styled layer of text: a face filled with a solid colour or a sheen gradient, an outline pen with a sheen
// of its own, a glow of seven widening translucent pens around the outline, and an optional glyph-by-glyph
// layout in which every digit takes the cell of "0", so that a running number keeps its width.
//
// A record only draws what its fields say: it reads no parameters and knows nothing of the frame. It draws in
// the world coordinates of the graphics it is handed (the caller sets the transform for pixel and text aspect).
// Every font, brush, pen and path lives for one draw or measure call.
//
// The counter sets every field; the timer's text is the same record with the regular font style and both sheens
// off, so its face is drawn the same way in both layouts.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace lx2d {
class Graphics;
} // namespace lx2d

namespace allplugins {

class StyledText {
public:
    StyledText() = default;

    // Top-left of the text's layout box.
    void setPosition(float x, float y)
    {
        m_X = x;
        m_Y = y;
    }
    // Advance factors: ordinary characters; digits, signs and punctuation; spaces (also taken off the space
    // cell). The dot adjustment is taken off the width of "." to give a punctuation cell.
    void setCharSpacing(float factor) { m_CharSpacing = factor; }
    void setNumberSpacing(float factor) { m_NumberSpacing = factor; }
    void setDotSpacing(float adjustment) { m_DotAdjustment = adjustment; }
    void setSpaceSpacing(float factor) { m_SpaceSpacing = factor; }
    void setFontSize(int pixels) { m_FontSize = pixels; }
    // 0 regular, 1 bold, 2 italic, 3 bold italic, 4 underline, 8 strikeout.
    void setFontStyle(int style) { m_FontStyle = style; }
    // A family that is not installed draws in the generic sans-serif family.
    void setFontName(std::wstring family) { m_FontName = std::move(family); }
    void setGlyphMode(bool on) { m_GlyphMode = on; }
    // No outline and no glow at 0.1 or less.
    void setOutlineWidth(float width) { m_OutlineWidth = width; }
    // Glow step = font size x glow / image width x 5: set the font size first.
    void setGlowWidth(float glow, float imageWidth);
    // Repetitions: sheen periods in one "0" cell; a count that is not positive counts as 1.
    void setFaceSheen(bool on, int angle, int width, float repetitions);
    void setOutlineSheen(bool on, int angle, int width, float repetitions);

    void setFaceColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) { m_Face = pack(r, g, b, a); }
    void setFaceSheenColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
    {
        m_FaceSheen = pack(r, g, b, a);
    }
    void setOutlineColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
    {
        m_Outline = pack(r, g, b, a);
    }
    void setOutlineSheenColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
    {
        m_OutlineSheen = pack(r, g, b, a);
    }
    // The seven rings, innermost first, take the colour with alphas a/2, a/4, a/6, a/8, a/11, a/14, a/18.
    void setGlowColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

    // Draws the text at the record's position (or only measures it) and returns its advance. The sheen origin
    // shifts the sheen patterns, whose period is the "0" cell divided by the repetitions.
    float draw(lx2d::Graphics& graphics, std::wstring text, bool measureOnly, float sheenOriginX,
               float sheenOriginY) const;
    // Lays out the text a later draw() at the record's position fills first and answers a job that fills its
    // coverage on any thread for that draw (lx2d::Graphics::PrepareStringFill): the draw must be on a Graphics over
    // the same target in this one's transform and pixel offset mode. An empty job for text drawn glyph by glyph.
    // Leaves anti-aliased text rendering set, as draw() does.
    std::function<void()> prepareFill(lx2d::Graphics& graphics, const std::wstring& text) const;
    // Advance of the text and height of "X", truncated.
    void measure(lx2d::Graphics& graphics, std::wstring text, int& width, int& height) const;

    // Colours are 32-bit ARGB, alpha in the top byte.
    std::uint32_t faceColour() const { return m_Face; }
    std::uint32_t faceSheenColour() const { return m_FaceSheen; }
    std::uint32_t outlineColour() const { return m_Outline; }
    std::uint32_t outlineSheenColour() const { return m_OutlineSheen; }
    const std::array<std::uint32_t, 7>& glowColours() const { return m_Glow; }
    float x() const { return m_X; }
    float y() const { return m_Y; }
    float charSpacing() const { return m_CharSpacing; }
    float numberSpacing() const { return m_NumberSpacing; }
    float dotAdjustment() const { return m_DotAdjustment; }
    float spaceSpacing() const { return m_SpaceSpacing; }
    int fontSize() const { return m_FontSize; }
    int fontStyle() const { return m_FontStyle; }
    const std::wstring& fontName() const { return m_FontName; }
    bool glyphMode() const { return m_GlyphMode; }
    float outlineWidth() const { return m_OutlineWidth; }
    float glowStep() const { return m_GlowStep; }
    bool faceSheenOn() const { return m_FaceSheenOn; }
    bool outlineSheenOn() const { return m_OutlineSheenOn; }
    float faceSheenRepetitions() const { return m_FaceSheenReps; }
    float outlineSheenRepetitions() const { return m_OutlineSheenReps; }

private:
    static constexpr std::uint32_t pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
    {
        return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
    }

    float m_X = 100.0f;
    float m_Y = 100.0f;
    float m_CharSpacing = 1.0f;
    float m_NumberSpacing = 1.0f;
    float m_DotAdjustment = 1.0f;
    float m_SpaceSpacing = 1.0f;
    float m_FaceSheenReps = 2.0f;
    float m_OutlineSheenReps = 2.0f;
    float m_OutlineWidth = 1.0f;
    float m_GlowStep = 0.0f;
    std::uint32_t m_Face = 0xFFFFFFFFu;
    std::uint32_t m_FaceSheen = 0xFFFF00FFu;
    std::uint32_t m_Outline = 0xFF000000u;
    std::array<std::uint32_t, 7> m_Glow = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u,
                                           0xFF000000u, 0xFF000000u, 0xFF000000u};
    std::uint32_t m_OutlineSheen = 0xFF00FF00u;
    int m_FontSize = 0;
    int m_FontStyle = 1;
    int m_FaceSheenAngle = 45;
    int m_FaceSheenWidth = 50;
    int m_OutlineSheenAngle = 45;
    int m_OutlineSheenWidth = 50;
    std::wstring m_FontName = L"Gulim";
    bool m_GlyphMode = false;
    bool m_FaceSheenOn = false;
    bool m_OutlineSheenOn = false;
};

} // namespace allplugins
