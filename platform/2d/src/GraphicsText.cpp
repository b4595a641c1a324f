// Text: glyph outlines filled into a coverage mask and coloured by the brush; measured by the shared layout.
#include <lx2d/Graphics.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Affine.h"
#include "CairoCanvas.h"
#include "FigureCulling.h"
#include "GraphicsScratch.h"
#include "StringMaskCache.h"
#include "TextLayout.h"

namespace lx2d {

namespace {

detail::FontKey keyOf(const Font& font)
{
    return detail::FontKey{font.familyName(), font.pixelSize(), font.GetStyle()};
}

// A string's outline as Cairo is handed it to fill a mask of `width` by `height`: the kinds of its elements and
// its points in the mask's own pixels (the device transform, then the box's corner taken off, worked out by Cairo
// the way it converts the path itself). Two strings handed over alike get the same coverage, bit for bit.
struct MaskFill {
    int width = 0, height = 0;
    bool singleBit = false;
    std::vector<std::uint8_t> kinds;
    std::vector<double> points;

    void describe(const cairo_path_t& outline, const cairo_matrix_t& toDevice, const detail::PixelBox& box, bool oneBit)
    {
        width = box.w;
        height = box.h;
        singleBit = oneBit;
        // The mask's context: its user space is the box's, then the device transform, as MaskCanvas sets it up.
        cairo_t* mc = detail::measuringContext();
        cairo_save(mc);
        cairo_identity_matrix(mc);
        cairo_translate(mc, -box.x, -box.y);
        cairo_transform(mc, &toDevice);
        cairo_matrix_t toMask;
        cairo_get_matrix(mc, &toMask);
        cairo_restore(mc);
        kinds.clear();
        points.clear();
        for (int i = 0; i < outline.num_data; i += outline.data[i].header.length) {
            const cairo_path_data_t& header = outline.data[i];
            kinds.push_back(std::uint8_t(header.header.type));
            for (int k = 1; k < header.header.length; ++k) {
                double x = outline.data[i + k].point.x, y = outline.data[i + k].point.y;
                cairo_matrix_transform_point(&toMask, &x, &y);
                points.push_back(x);
                points.push_back(y);
            }
        }
    }

    bool sameAs(const MaskFill& other) const
    {
        return width == other.width && height == other.height && singleBit == other.singleBit && kinds == other.kinds &&
               points == other.points;
    }
};

// The last string this thread filled into its mask. A shadow and its text one whole pixel apart, or a caption
// drawn again where it was, are handed to Cairo alike: the second takes the mask as it stands, where filling it
// again costs as much as the first. For the burn-ins, that is up to a third of a frame's time.
struct LastStringMask {
    std::uint64_t masksBegun = 0; // the thread's count of masks just after this one was begun
    MaskFill fill;
};

LastStringMask& lastStringMask()
{
    thread_local LastStringMask last;
    return last;
}

// Masks filled ahead by the jobs of PrepareStringFill, waiting for the DrawString they were filled for. One lock
// for every thread (a look-up a string drawn); static, not kept by each thread, so that it holds no plug-in's
// library loaded while the host's threads live.
class PreparedStringMasks {
public:
    static PreparedStringMasks& shared()
    {
        static PreparedStringMasks masks;
        return masks;
    }

    void put(const detail::StringMaskKey& key, const detail::MaskCanvas& mask)
    {
        const detail::PixelBox& box = mask.box();
        Entry entry{key, box, std::vector<std::uint8_t>(std::size_t(box.w) * std::size_t(box.h)), 0};
        for (int y = 0; y < box.h; ++y)
            std::memcpy(entry.coverage.data() + std::size_t(y) * std::size_t(box.w), mask.row(y), std::size_t(box.w));
        std::lock_guard<std::mutex> lock(mutex_);
        entry.order = ++order_;
        for (Entry& held : entries_)
            if (held.key == key) {
                held = std::move(entry);
                return;
            }
        if (entries_.size() == kHeld)
            entries_.erase(std::min_element(entries_.begin(), entries_.end(),
                                            [](const Entry& a, const Entry& b) { return a.order < b.order; }));
        entries_.push_back(std::move(entry));
    }

    // The mask prepared for the key, taken out of the store; false when there is none.
    bool take(const detail::StringMaskKey& key, detail::PixelBox& box, std::vector<std::uint8_t>& coverage)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->key == key) {
                box = it->box;
                coverage = std::move(it->coverage);
                entries_.erase(it);
                return true;
            }
        return false;
    }

private:
    struct Entry {
        detail::StringMaskKey key;
        detail::PixelBox box;
        std::vector<std::uint8_t> coverage; // box.w bytes a row
        std::uint64_t order;
    };
    static constexpr std::size_t kHeld = 8;
    std::mutex mutex_;
    std::vector<Entry> entries_;
    std::uint64_t order_ = 0;
};

// Fills a string's outline into the mask over its box, as DrawString fills it.
void fillStringMask(detail::MaskCanvas& mask, const cairo_path_t& outline, const cairo_matrix_t& cm,
                    const detail::PixelBox& box, bool singleBit)
{
    cairo_t* cr = mask.begin(box);
    cairo_transform(cr, &cm);
    cairo_append_path(cr, &outline);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    mask.end();
    if (singleBit) {
        // One bit a pixel: a glyph pixel is in or out.
        for (int y = 0; y < box.h; ++y) {
            std::uint8_t* row = mask.mutableRow(y);
            for (int x = 0; x < box.w; ++x)
                row[x] = row[x] >= 128 ? 255 : 0;
        }
    }
}

} // namespace

Status Graphics::DrawString(const wchar_t* string, int length, const Font* font, const PointF& origin,
                            const Brush* brush)
{
    Status s = checkTarget();
    if (s != Ok)
        return setStatus(s);
    if (!string || !font || !brush || !font->IsAvailable() || !std::isfinite(origin.X) || !std::isfinite(origin.Y))
        return setStatus(InvalidParameter);
    const detail::FontKey fontKey = keyOf(*font);
    const detail::Affine toDevice = shapeToDevice();
    if (!toDevice.invertible())
        return Ok;
    const cairo_matrix_t cm = detail::toCairo(toDevice);
    const bool singleBit = textHint_ == TextRenderingHintSingleBitPerPixel ||
                           textHint_ == TextRenderingHintSingleBitPerPixelGridFit;
    const int targetWidth = int(image_->GetWidth()), targetHeight = int(image_->GetHeight());
    thread_local detail::StringMaskKey key;
    key.set(string, length, fontKey, origin, cm, targetWidth, targetHeight, singleBit);
    detail::StringMaskCache& keptMasks = detail::StringMaskCache::thread();
    if (const detail::StringMaskCache::Mask* kept = keptMasks.find(key)) {
        scratch_->mask.show(kept->box, kept->coverage.data(), kept->box.w);
        return setStatus(paintBox(brush, kept->box, toDevice.inverse(), true));
    }
    {
        detail::PixelBox box;
        if (PreparedStringMasks::shared().take(key, box, scratch_->preparedMask)) {
            // Filled on another thread: drawn and kept as a mask filled here would be.
            scratch_->mask.show(box, scratch_->preparedMask.data(), box.w);
            keptMasks.keep(key, scratch_->mask);
            return setStatus(paintBox(brush, box, toDevice.inverse(), true));
        }
    }

    // Glyphs are filled as outlines: positions stay fractional (glyph images would snap to whole pixels) and the
    // ink is exactly that of the same text added to a path.
    const detail::TextLayout::Outline outline = detail::TextLayout::shared(string, length, fontKey)->outline(origin);
    if (!outline)
        return setStatus(OutOfMemory);
    if (outline->num_data == 0)
        return Ok;

    detail::PixelBox box = detail::deviceBoxOfPath(*outline, cm, 1);
    box = box.intersect(detail::PixelBox{0, 0, targetWidth, targetHeight});
    if (box.empty())
        return Ok;
    const detail::FiguresMeeting glyphs(*outline, detail::UserWindow(cm, box, 0.0));

    thread_local MaskFill fill;
    fill.describe(glyphs.path(), cm, box, singleBit);
    LastStringMask& last = lastStringMask();
    if (last.masksBegun == detail::MaskCanvas::threadMasksBegun() && fill.sameAs(last.fill)) {
        scratch_->mask.resume(box);
        keptMasks.keep(key, scratch_->mask);
        return setStatus(paintBox(brush, box, toDevice.inverse(), true));
    }

    fillStringMask(scratch_->mask, glyphs.path(), cm, box, singleBit);
    last.masksBegun = detail::MaskCanvas::threadMasksBegun();
    std::swap(last.fill, fill);
    keptMasks.keep(key, scratch_->mask);
    return setStatus(paintBox(brush, box, toDevice.inverse(), true));
}

std::function<void()> Graphics::PrepareStringFill(const wchar_t* string, int length, const Font* font,
                                                  const PointF& origin)
{
    if (checkTarget() != Ok || !string || !font || !font->IsAvailable() || !std::isfinite(origin.X) ||
        !std::isfinite(origin.Y))
        return {};
    const detail::FontKey fontKey = keyOf(*font);
    const detail::Affine toDevice = shapeToDevice();
    if (!toDevice.invertible())
        return {};
    const cairo_matrix_t cm = detail::toCairo(toDevice);
    const bool singleBit = textHint_ == TextRenderingHintSingleBitPerPixel ||
                           textHint_ == TextRenderingHintSingleBitPerPixelGridFit;
    const int targetWidth = int(image_->GetWidth()), targetHeight = int(image_->GetHeight());
    auto key = std::make_shared<detail::StringMaskKey>();
    key->set(string, length, fontKey, origin, cm, targetWidth, targetHeight, singleBit);
    // A mask this thread keeps needs no filling.
    if (detail::StringMaskCache::thread().find(*key))
        return {};
    // The layout is this thread's; the outline is plain data any thread may fill.
    std::shared_ptr<cairo_path_t> outline(
        detail::TextLayout::shared(string, length, fontKey)->outline(origin).release(), cairo_path_destroy);
    if (!outline || outline->num_data == 0)
        return {};
    const detail::PixelBox box =
        detail::deviceBoxOfPath(*outline, cm, 1).intersect(detail::PixelBox{0, 0, targetWidth, targetHeight});
    if (box.empty())
        return {};
    auto glyphs = std::make_shared<const detail::FiguresMeeting>(*outline, detail::UserWindow(cm, box, 0.0));
    return [key, outline, glyphs, cm, box, singleBit] {
        detail::MaskCanvas mask;
        fillStringMask(mask, glyphs->path(), cm, box, singleBit);
        PreparedStringMasks::shared().put(*key, mask);
    };
}

Status Graphics::MeasureString(const wchar_t* string, int length, const Font* font, const PointF& origin,
                               RectF* boundingBox) const
{
    if (!string || !font || !boundingBox || !font->IsAvailable())
        return setStatus(InvalidParameter);
    *boundingBox = detail::TextLayout::shared(string, length, keyOf(*font))->box(origin);
    return Ok;
}

Status Graphics::MeasureString(const wchar_t* string, int length, const Font* font, const RectF& layoutRect,
                               RectF* boundingBox) const
{
    if (layoutRect.Width != 0.0f || layoutRect.Height != 0.0f)
        return setStatus(NotImplemented);
    return MeasureString(string, length, font, PointF(layoutRect.X, layoutRect.Y), boundingBox);
}

} // namespace lx2d
