#pragma once
// The one layout of text that measuring, drawing and glyph outlines share, so that all three agree to the
// fraction of a pixel. Lines are split at "\n" (also "\r\n" and "\r"); each line is shaped on its own with
// unhinted metrics and unrounded glyph positions, its first glyph 1/6 em right of the origin and its baseline
// the font's ascent plus the line index times the line spacing below it.
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>
#include <pango/pango.h>

#include <lx2d/Geometry.h>

namespace lx2d::detail {

// A size in pixels held within the sizes the layer draws text at (Font::kSmallestPixelSize to kLargestPixelSize).
double drawablePixelSize(double pixels);

// What picks a font for layout: its family name, its size in pixels and its style bits.
struct FontKey {
    std::wstring family;
    double pixelSize = 0.0;
    int style = 0;
    bool operator==(const FontKey&) const = default;
};

struct FontMetricsPx {
    double ascent = 0.0;
    double lineSpacing = 0.0;
};

FontMetricsPx fontMetrics(const FontKey& font);

class TextLayout {
public:
    // A negative length means the text runs to its terminator.
    TextLayout(const wchar_t* text, int length, const FontKey& font);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // The same layout, kept among the last few this thread made: a caption that is measured and drawn again
    // frame after frame is shaped once. A layout never changes once made, so a kept one is the one a new
    // construction would give.
    static std::shared_ptr<const TextLayout> shared(const wchar_t* text, int length, const FontKey& font);

    // Layout box at the origin: widest line (trailing spaces left out) plus 1/6 em at each end, by the line
    // spacing times the number of lines; 0 by 0 for an empty text.
    RectF box(const PointF& origin) const;
    // The glyph outlines at the origin, in user units (built at the font's own size, whatever transform they
    // are drawn under, so drawn text and text added to a path are the same shapes). Null when Cairo fails.
    using Outline = std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)>;
    Outline outline(const PointF& origin) const;

private:
    struct Line {
        PangoLayout* layout = nullptr;
        double width = 0.0;
    };
    // Makes a layout for each line, at the font and with the attributes given.
    void layOut(const std::vector<std::wstring>& lines, const FontKey& font, PangoFontDescription* desc,
                PangoAttrList* attributes);
    double lineX(const PointF& origin) const { return origin.X + pad_; }
    double baseline(const PointF& origin, std::size_t index) const
    {
        return origin.Y + metrics_.ascent + double(index) * metrics_.lineSpacing;
    }

    std::vector<Line> lines_;
    FontMetricsPx metrics_;
    double pad_ = 0.0;
};

} // namespace lx2d::detail
