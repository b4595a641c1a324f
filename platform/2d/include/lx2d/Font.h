#pragma once
// A font: family, em size, style and the unit of the size.
#include <string>

#include <lx2d/FontFamily.h>
#include <lx2d/Status.h>

namespace lx2d {

class Graphics;

enum FontStyle {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8,
};

enum Unit {
    UnitWorld = 0,
    UnitPixel = 2,
    UnitPoint = 3, // 1/72 inch at 96 pixels an inch
};

class Font {
public:
    // The sizes text is laid out and drawn at, in pixels: a font asked for beyond them (a positive size, in any
    // unit) is drawn at the nearer end, as text added to a path is. The text libraries under this layer keep
    // sizes and glyph positions in 32-bit fixed point with 10 fraction bits, so that a size of a few million
    // pixels is refused outright and a line of a hundred glyphs at much less overflows; the largest size allowed
    // is twice that of the tallest caption an effect's page offers on an 8K frame.
    static constexpr double kSmallestPixelSize = 1.0 / 1024.0;
    static constexpr double kLargestPixelSize = 16384.0;

    // Fails (InvalidParameter) for a family that is not available or a size that is not positive.
    Font(const FontFamily* family, float emSize, int style = FontStyleRegular, Unit unit = UnitPoint);
    // A family name that is not installed falls back on the generic sans-serif family.
    Font(const wchar_t* familyName, float emSize, int style = FontStyleRegular, Unit unit = UnitPoint);

    Status GetFamily(FontFamily* family) const;
    float GetSize() const { return size_; }
    int GetStyle() const { return style_; }
    Unit GetUnit() const { return unit_; }
    // Distance between the baselines of two lines, in pixels.
    float GetHeight(const Graphics* graphics = nullptr) const;
    bool IsAvailable() const { return status_ == Ok; }
    Status GetLastStatus() const { return status_; }

    // For the layer's own use: the size the text is laid out at, held within the range above.
    const std::wstring& familyName() const { return family_; }
    double pixelSize() const;

private:
    std::wstring family_;
    float size_ = 0.0f;
    int style_ = FontStyleRegular;
    Unit unit_ = UnitPoint;
    Status status_ = Ok;
};

} // namespace lx2d
