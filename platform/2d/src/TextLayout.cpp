#include "TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <system_error>

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <lx2d/Font.h>

#include "lxos/ThreadRoom.h"

#include "CairoCanvas.h"
#include "Utf.h"

namespace lx2d::detail {

namespace {

// The layouts a thread made last, by their text and font. A burn-in measures and draws the same captions every
// frame, each shaped anew by Pango before; a few dozen layouts hold every caption of a frame, and the least
// recently used one makes room for a new text (a running time code takes a new one each frame).
class LayoutCache {
public:
    std::shared_ptr<const TextLayout> find(const std::wstring& text, const FontKey& font)
    {
        for (Entry& entry : entries_)
            if (entry.text == text && entry.font == font) {
                entry.lastUse = ++clock_;
                return entry.layout;
            }
        return nullptr;
    }
    void keep(const std::wstring& text, const FontKey& font, std::shared_ptr<const TextLayout> layout)
    {
        Entry* slot = nullptr;
        if (entries_.size() < kLayouts) {
            slot = &entries_.emplace_back();
        } else {
            slot = &*std::min_element(entries_.begin(), entries_.end(),
                                      [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        }
        slot->text = text;
        slot->font = font;
        slot->layout = std::move(layout);
        slot->lastUse = ++clock_;
    }
    void clear() { entries_.clear(); }

private:
    static constexpr std::size_t kLayouts = 64;
    struct Entry {
        std::wstring text;
        FontKey font;
        std::shared_ptr<const TextLayout> layout;
        std::uint64_t lastUse = 0;
    };
    std::vector<Entry> entries_;
    std::uint64_t clock_ = 0;
};

// The metrics of the fonts a thread asked for last. Loading a font to read them matched it through fontconfig
// again for every text laid out, a running time code's new text each frame among them.
class MetricsCache {
public:
    const FontMetricsPx* find(const FontKey& font) const
    {
        for (const Entry& entry : entries_)
            if (entry.font == font)
                return &entry.metrics;
        return nullptr;
    }
    void keep(const FontKey& font, const FontMetricsPx& metrics)
    {
        // A frame uses a handful of fonts; past the bound the oldest goes.
        if (entries_.size() == kFonts)
            entries_.erase(entries_.begin());
        entries_.push_back(Entry{font, metrics});
    }
    void clear() { entries_.clear(); }

private:
    static constexpr std::size_t kFonts = 16;
    struct Entry {
        FontKey font;
        FontMetricsPx metrics;
    };
    std::vector<Entry> entries_;
};

// Pango starts threads of its own, and ends the process when the system refuses one (a limit on the user's threads):
// one for fontconfig's start-up with the process's first font map, and two (a match and a sort) whenever a font map
// looks a font up that it has not looked up before. A call that may start them is made only with room for them; where
// there is none, it fails with an exception that says so.
constexpr long kFontLookupThreads = 2;

void needRoomForFontThreads(const lxos::ThreadRoom& room)
{
    if (!room.ok())
        throw std::system_error(room.refusal(), std::generic_category(),
                                "the font library could not start its threads to look up the text's fonts");
}

// The fonts a thread's font map has laid text out in, which it finds again without a thread of its own for text in
// the Latin script (text in another script is looked up in that script's language: a new look-up). Bounded: past
// the bound each font is taken as new again, so that one long out of use (whose font set the map may have let go)
// gets room for its threads.
class LookedUpFonts {
public:
    bool contains(const FontKey& font) const { return std::find(fonts_.begin(), fonts_.end(), font) != fonts_.end(); }
    static bool latinOnly(const std::wstring& text)
    {
        return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x250; });
    }
    void add(const FontKey& font)
    {
        if (fonts_.size() == kFonts)
            fonts_.clear();
        fonts_.push_back(font);
    }

private:
    static constexpr std::size_t kFonts = 64;
    std::vector<FontKey> fonts_;
};

// Pango contexts belong to one thread (as do the font maps behind them), so each thread keeps its own, with the
// layouts and font metrics made in it.
class ThreadTextContext {
public:
    ThreadTextContext()
    {
        const lxos::ThreadRoom room(1);
        needRoomForFontThreads(room);
        fontMap_ = pango_cairo_font_map_new();
        context_ = pango_font_map_create_context(fontMap_);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        // Positions stay fractional, so that layout scales with the world transform.
        pango_context_set_round_glyph_positions(context_, FALSE);
    }
    ~ThreadTextContext()
    {
        // The kept layouts hold the context: they go before it and its font map.
        layouts_.clear();
        g_object_unref(context_);
        pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(fontMap_));
        g_object_unref(fontMap_);
    }
    PangoContext* get() const { return context_; }
    LayoutCache& layouts() { return layouts_; }
    MetricsCache& metrics() { return metrics_; }
    LookedUpFonts& lookedUp() { return lookedUp_; }

private:
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    LayoutCache layouts_;
    MetricsCache metrics_;
    LookedUpFonts lookedUp_;
};

ThreadTextContext& threadTextContext()
{
    thread_local ThreadTextContext context;
    return context;
}

PangoContext* threadContext() { return threadTextContext().get(); }

// Runs a call of Pango's that may look fonts up, with room for the threads that takes.
template <class Call>
void withRoomForFontThreads(Call call)
{
    const lxos::ThreadRoom room(kFontLookupThreads);
    needRoomForFontThreads(room);
    call();
}

// Lays text out in the font, with room for the threads of a look-up when the thread's font map may not have looked
// the font up for such text before.
template <class Call>
void layingOut(const FontKey& font, const std::wstring& text, Call call)
{
    LookedUpFonts& lookedUp = threadTextContext().lookedUp();
    if (lookedUp.contains(font) && LookedUpFonts::latinOnly(text)) {
        call();
        return;
    }
    withRoomForFontThreads(call);
    if (!lookedUp.contains(font))
        lookedUp.add(font);
}

PangoFontDescription* describe(const FontKey& font)
{
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, toUtf8(font.family).c_str());
    pango_font_description_set_absolute_size(desc, drawablePixelSize(font.pixelSize) * PANGO_SCALE);
    pango_font_description_set_weight(desc, (font.style & FontStyleBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, (font.style & FontStyleItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return desc;
}

std::vector<std::wstring> splitLines(const wchar_t* text, int length)
{
    std::vector<std::wstring> lines;
    if (!text)
        return lines;
    const std::size_t n = length < 0 ? std::wcslen(text) : std::size_t(length);
    if (n == 0)
        return lines;
    std::wstring current;
    for (std::size_t i = 0; i < n; ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            lines.push_back(current);
            current.clear();
            if (c == L'\r' && i + 1 < n && text[i + 1] == L'\n')
                ++i;
        } else if (c == 0x2028 || c == 0x2029) {
            current += L' ';
        } else {
            current += c;
        }
    }
    lines.push_back(current);
    return lines;
}

} // namespace

double drawablePixelSize(double pixels)
{
    return std::clamp(pixels, Font::kSmallestPixelSize, Font::kLargestPixelSize);
}

FontMetricsPx fontMetrics(const FontKey& font)
{
    MetricsCache& kept = threadTextContext().metrics();
    if (const FontMetricsPx* metrics = kept.find(font))
        return *metrics;
    // Reached for a font this thread has not measured lately: loading it and reading its metrics (which lays a
    // sample text out) each look fonts up.
    FontMetricsPx result;
    PangoFontDescription* desc = describe(font);
    PangoFont* loaded = nullptr;
    PangoFontMetrics* metrics = nullptr;
    try {
        withRoomForFontThreads([&] { loaded = pango_context_load_font(threadContext(), desc); });
        if (loaded)
            withRoomForFontThreads([&] { metrics = pango_font_get_metrics(loaded, nullptr); });
    } catch (...) {
        if (loaded)
            g_object_unref(loaded);
        pango_font_description_free(desc);
        throw;
    }
    if (loaded) {
        result.ascent = double(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE;
        result.lineSpacing = double(pango_font_metrics_get_height(metrics)) / PANGO_SCALE;
        if (result.lineSpacing <= 0.0)
            result.lineSpacing = result.ascent + double(pango_font_metrics_get_descent(metrics)) / PANGO_SCALE;
        pango_font_metrics_unref(metrics);
        g_object_unref(loaded);
        kept.keep(font, result);
    }
    pango_font_description_free(desc);
    return result;
}

TextLayout::TextLayout(const wchar_t* text, int length, const FontKey& font)
    : metrics_(fontMetrics(font)), pad_(font.pixelSize / 6.0)
{
    const std::vector<std::wstring> lines = splitLines(text, length);
    if (lines.empty())
        return;
    PangoFontDescription* desc = describe(font);
    PangoAttrList* attributes = pango_attr_list_new();
    if (font.style & FontStyleUnderline)
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.style & FontStyleStrikeout)
        pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));

    try {
        layOut(lines, font, desc, attributes);
    } catch (...) {
        // A constructor that throws runs no destructor: the lines made so far go here.
        for (Line& line : lines_)
            g_object_unref(line.layout);
        lines_.clear();
        pango_attr_list_unref(attributes);
        pango_font_description_free(desc);
        throw;
    }
    pango_attr_list_unref(attributes);
    pango_font_description_free(desc);
}

void TextLayout::layOut(const std::vector<std::wstring>& lines, const FontKey& font, PangoFontDescription* desc,
                        PangoAttrList* attributes)
{
    PangoContext* context = threadContext();
    for (const std::wstring& raw : lines) {
        std::wstring line = raw;
        // Trailing spaces take no room in the measure and draw nothing.
        while (!line.empty() && (line.back() == L' ' || line.back() == L'\t'))
            line.pop_back();
        Line entry;
        entry.layout = pango_layout_new(context);
        lines_.push_back(entry);
        pango_layout_set_font_description(entry.layout, desc);
        pango_layout_set_attributes(entry.layout, attributes);
        const std::string utf8 = toUtf8(line);
        pango_layout_set_text(entry.layout, utf8.c_str(), int(utf8.size()));
        PangoRectangle logical;
        // Laying the line out looks its fonts up.
        layingOut(font, line, [&] {
            pango_layout_line_get_extents(pango_layout_get_line_readonly(entry.layout, 0), nullptr, &logical);
        });
        lines_.back().width = line.empty() ? 0.0 : double(logical.width) / PANGO_SCALE;
    }
}

std::shared_ptr<const TextLayout> TextLayout::shared(const wchar_t* text, int length, const FontKey& font)
{
    // The key is the text as the layout reads it: up to the length given, or to the terminator.
    thread_local std::wstring key;
    if (!text)
        key.clear();
    else
        key.assign(text, length < 0 ? std::wcslen(text) : std::size_t(length));
    LayoutCache& cache = threadTextContext().layouts();
    if (std::shared_ptr<const TextLayout> kept = cache.find(key, font))
        return kept;
    auto layout = std::make_shared<const TextLayout>(key.c_str(), int(key.size()), font);
    cache.keep(key, font, layout);
    return layout;
}

TextLayout::~TextLayout()
{
    for (Line& line : lines_)
        g_object_unref(line.layout);
}

RectF TextLayout::box(const PointF& origin) const
{
    if (lines_.empty())
        return RectF(origin.X, origin.Y, 0.0f, 0.0f);
    double widest = 0.0;
    for (const Line& line : lines_)
        widest = std::max(widest, line.width);
    return RectF(origin.X, origin.Y, float(widest + 2.0 * pad_), float(metrics_.lineSpacing * double(lines_.size())));
}

TextLayout::Outline TextLayout::outline(const PointF& origin) const
{
    cairo_t* cr = measuringContext();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        cairo_move_to(cr, lineX(origin), baseline(origin, i));
        pango_cairo_layout_line_path(cr, pango_layout_get_line_readonly(lines_[i].layout, 0));
    }
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_restore(cr);
    if (path && path->status != CAIRO_STATUS_SUCCESS) {
        cairo_path_destroy(path);
        path = nullptr;
    }
    return Outline(path, cairo_path_destroy);
}

} // namespace lx2d::detail
