#include "ImageDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "Compositor.h"
#include "PixelRows.h"

namespace lx2d::detail {

namespace {

struct Premul {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

inline bool nearInteger(double v) { return std::fabs(v - std::round(v)) < 1e-6; }

// Four floats worked on lane by lane, each lane rounded as the scalar operation would round it.
typedef float Lanes __attribute__((vector_size(16)));

inline Lanes lanesOf(const Premul& p)
{
    Lanes v;
    std::memcpy(&v, &p, sizeof v);
    return v;
}

inline void store(Premul& p, Lanes v) { p = Premul{v[0], v[1], v[2], v[3]}; }

// ---- final stage: straight colours, colour matrix, blend ----------------------------------------------------

class RowFinisher {
public:
    RowFinisher(Bitmap& target, const ImageDrawRequest& request)
        : target_(target), format_(target.GetPixelFormat()), bpp_(GetPixelFormatSize(format_)), deep_(isDeep(format_)),
          colours_(request.colours), mode_(request.mode)
    {}

    // n premultiplied pixels for target pixels (x, y) .. (x + n - 1, y).
    void finish(int x, int y, const Premul* px, const std::uint8_t* coverage, int n)
    {
        if (deep_ && int(row16_.size()) < n)
            row16_.resize(std::size_t(n));
        if (!deep_ && int(row8_.size()) < n)
            row8_.resize(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            float c[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            // Colours come back from their own alpha; a filter's alpha overshoot is clamped
            // afterwards, so it cannot brighten the colour.
            const float raw = px[i].a;
            const float a = std::clamp(raw, 0.0f, 1.0f);
            if (a > 0.0f) {
                // The three colours divided in one vector division: each lane is the quotient a division of its
                // own gives, for a third of the cost (the divisions led the finishing of a 1080p text layer).
                const Lanes q = Lanes{px[i].r, px[i].g, px[i].b, raw} / Lanes{raw, raw, raw, raw};
                c[0] = std::clamp(q[0], 0.0f, 1.0f);
                c[1] = std::clamp(q[1], 0.0f, 1.0f);
                c[2] = std::clamp(q[2], 0.0f, 1.0f);
                c[3] = a;
            }
            if (colours_)
                colours_->applyFloat(c);
            if (deep_) {
                auto q = [](float v) { return std::uint16_t(v * 65535.0f + 0.5f); };
                row16_[std::size_t(i)] = Px16{q(c[2]), q(c[1]), q(c[0]), q(c[3])};
            } else {
                auto q = [](float v) { return unsigned(v * 255.0f + 0.5f); };
                row8_[std::size_t(i)] = packArgb(q(c[3]), q(c[0]), q(c[1]), q(c[2]));
            }
        }
        std::uint8_t* dst = target_.row(y) + std::ptrdiff_t(x) * bpp_;
        if (deep_)
            compositeRow16(format_, dst, row16_.data(), coverage, n, mode_);
        else
            compositeRow8(format_, dst, row8_.data(), coverage, n, mode_);
    }

private:
    Bitmap& target_;
    PixelFormat format_;
    int bpp_;
    bool deep_;
    const ColorMatrixApplier* colours_;
    CompositingMode mode_;
    std::vector<Px16> row16_;
    std::vector<std::uint32_t> row8_;
};

// An 8-bit sample as the unit fraction that its widened 16-bit value gives: the same float, from a table.
struct UnitFractions {
    float of[256];
    UnitFractions()
    {
        for (unsigned v = 0; v < 256; ++v)
            of[v] = widen(v) / 65535.0f;
    }
};

void loadPremul(const SourceView& src, int y, int xFrom, int n, std::vector<Px16>& scratch, Premul* out)
{
    if (src.format == PixelFormat32bppARGB) {
        // Text and shadow layers are 8-bit: their samples take the fractions the division below would give them,
        // looked up. Dividing four samples a pixel was a quarter of drawing a 1080p counter's layers back.
        static const UnitFractions unit;
        const std::uint8_t* p = src.row(y) + std::ptrdiff_t(xFrom - src.x0) * 4;
        for (int i = 0; i < n; ++i, p += 4) {
            const float a = unit.of[p[3]];
            out[i] = Premul{unit.of[p[2]] * a, unit.of[p[1]] * a, unit.of[p[0]] * a, a};
        }
        return;
    }
    if (int(scratch.size()) < n)
        scratch.resize(std::size_t(n));
    const int bpp = GetPixelFormatSize(src.format);
    loadRow16(src.format, src.row(y) + std::ptrdiff_t(xFrom - src.x0) * bpp, n, scratch.data());
    for (int i = 0; i < n; ++i) {
        const Px16& p = scratch[std::size_t(i)];
        const float a = p.a / 65535.0f;
        out[i] = Premul{p.r / 65535.0f * a, p.g / 65535.0f * a, p.b / 65535.0f * a, a};
    }
}

// ---- road 1: whole-pixel shift ------------------------------------------------------------------------------

void drawShifted(Bitmap& target, const ImageDrawRequest& rq, int shiftX, int shiftY)
{
    const SourceView& src = rq.source;
    const PixelBox dest = PixelBox{int(std::lround(rq.u0)) + shiftX, int(std::lround(rq.v0)) + shiftY,
                                   int(std::lround(rq.u1 - rq.u0)), int(std::lround(rq.v1 - rq.v0))}
                              .intersect(rq.clip);
    if (dest.empty())
        return;
    const PixelFormat dstFormat = target.GetPixelFormat();
    const int dstBpp = GetPixelFormatSize(dstFormat), srcBpp = GetPixelFormatSize(src.format);
    const bool deep = isDeep(dstFormat);
    std::vector<Px16> row16(deep ? std::size_t(dest.w) : 0);
    std::vector<std::uint32_t> row8(deep ? 0 : std::size_t(dest.w));
    const ColorMatrixApplier identity(nullptr);
    const ColorMatrixApplier& colours = rq.colours ? *rq.colours : identity;
    for (int y = dest.y; y < dest.bottom(); ++y) {
        const std::uint8_t* s = src.row(y - shiftY) + std::ptrdiff_t(dest.x - shiftX - src.x0) * srcBpp;
        std::uint8_t* d = target.row(y) + std::ptrdiff_t(dest.x) * dstBpp;
        if (deep) {
            loadRow16(src.format, s, dest.w, row16.data());
            colours.apply16(row16.data(), dest.w);
            compositeRow16(dstFormat, d, row16.data(), nullptr, dest.w, rq.mode);
        } else {
            loadRow8(src.format, s, dest.w, row8.data());
            colours.apply8(row8.data(), dest.w);
            compositeRow8(dstFormat, d, row8.data(), nullptr, dest.w, rq.mode);
        }
    }
}

// ---- road 2: separable resampling ---------------------------------------------------------------------------

float kernelWeight(ImageFilter filter, double x)
{
    x = std::fabs(x);
    if (filter == ImageFilter::Bilinear)
        return x < 1.0 ? float(1.0 - x) : 0.0f;
    constexpr double a = -0.5; // cubic convolution
    if (x < 1.0)
        return float(((a + 2.0) * x - (a + 3.0)) * x * x + 1.0);
    if (x < 2.0)
        return float(((a * x - 5.0 * a) * x + 8.0 * a) * x - 4.0 * a);
    return 0.0f;
}

struct Taps {
    std::vector<int> first; // into index / weight
    std::vector<int> count;
    std::vector<int> index; // source pixel
    std::vector<float> weight;
    int maxCount = 0;
};

// Output pixel i (device pixel start + i, centre start + i + 0.5) maps to the source coordinate
// (centre - offset) / scale; only source pixels k0 .. k1 - 1 exist, and taps outside them are left out (the
// rest renormalised). Shrinking with the prefilter, bilinear becomes the average over the pixel's footprint and
// bicubic widens by the shrink factor.
Taps buildTaps(int start, int n, double scale, double offset, int k0, int k1, ImageFilter filter, bool prefilter)
{
    Taps t;
    t.first.resize(static_cast<std::size_t>(n));
    t.count.resize(static_cast<std::size_t>(n));
    const double shrink = 1.0 / std::fabs(scale);
    const bool area = prefilter && filter == ImageFilter::Bilinear && shrink > 1.0;
    const double widen = (prefilter && filter == ImageFilter::Bicubic) ? std::max(1.0, shrink) : 1.0;
    const double radius = area ? 0.5 * shrink : (filter == ImageFilter::Bicubic ? 2.0 : 1.0) * widen;
    for (int i = 0; i < n; ++i) {
        const double s = (start + i + 0.5 - offset) / scale;
        const int base = int(t.index.size());
        t.first[std::size_t(i)] = base;
        if (filter != ImageFilter::Nearest) {
            const int kmin = std::max(k0, int(std::floor(s - radius - 0.5))),
                      kmax = std::min(k1 - 1, int(std::ceil(s + radius)));
            float sum = 0.0f;
            for (int k = kmin; k <= kmax; ++k) {
                float w;
                if (area) // overlap of source pixel [k, k + 1] with the footprint [s - radius, s + radius]
                    w = float(std::max(0.0, std::min(double(k + 1), s + radius) - std::max(double(k), s - radius)));
                else
                    w = kernelWeight(filter, (k + 0.5 - s) / widen);
                if (w == 0.0f)
                    continue;
                t.index.push_back(k);
                t.weight.push_back(w);
                sum += w;
            }
            if (std::fabs(sum) < 1e-6f) {
                t.index.resize(std::size_t(base));
                t.weight.resize(std::size_t(base));
            } else {
                for (std::size_t k = std::size_t(base); k < t.weight.size(); ++k)
                    t.weight[k] /= sum;
            }
        }
        if (int(t.index.size()) == base) { // nearest neighbour, or no tap inside the picture
            t.index.push_back(std::clamp(int(std::floor(s)), k0, k1 - 1));
            t.weight.push_back(1.0f);
        }
        t.count[std::size_t(i)] = int(t.index.size()) - base;
        t.maxCount = std::max(t.maxCount, t.count[std::size_t(i)]);
    }
    return t;
}

// The taps built last, by everything that decides them, shared by every drawing thread. A picture drawn in bands
// of rows on several threads builds the same column taps in every band, and a layer drawn back at the same place
// frame after frame the same taps every frame: a timer's box shadow, stretched back in bands, spent a tenth of its
// process building them. Held by one lock (two look-ups a drawing), not by each thread: memory a thread keeps with
// a destructor would hold a plug-in's library loaded for as long as the host's threads live. A set of more than
// kLargestTaps taps is built afresh each time.
class KeptTaps {
public:
    std::shared_ptr<const Taps> get(int start, int n, double scale, double offset, int k0, int k1, ImageFilter filter,
                                    bool prefilter)
    {
        const Key key{start, n, scale, offset, k0, k1, filter, prefilter};
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (Entry& entry : entries_)
                if (entry.taps && entry.key == key) {
                    entry.lastUse = ++clock_;
                    return entry.taps;
                }
        }
        auto taps = std::make_shared<const Taps>(buildTaps(start, n, scale, offset, k0, k1, filter, prefilter));
        if (taps->index.size() <= kLargestTaps) {
            std::lock_guard<std::mutex> lock(mutex_);
            Entry& oldest = *std::min_element(entries_.begin(), entries_.end(),
                                              [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
            oldest = Entry{key, taps, ++clock_};
        }
        return taps;
    }

    static KeptTaps& shared()
    {
        static KeptTaps kept;
        return kept;
    }

private:
    struct Key {
        int start, n;
        double scale, offset;
        int k0, k1;
        ImageFilter filter;
        bool prefilter;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key{};
        std::shared_ptr<const Taps> taps;
        std::uint64_t lastUse = 0;
    };
    static constexpr std::size_t kLargestTaps = std::size_t(1) << 16;
    std::mutex mutex_;
    std::array<Entry, 16> entries_;
    std::uint64_t clock_ = 0;
};

// A pixel index held within [0, limit] while still a double: a picture drawn at a size far past any int (a logo
// or a layer scaled from a stored value beyond its slider) must not be converted as it is.
int heldIndex(double index, int limit)
{
    if (!(index > 0.0))
        return 0; // below the first pixel, or not a number
    return index >= double(limit) ? limit : int(index);
}

// Device pixels whose centres fall in [lo, hi), within [0, limit): none when the range lies outside.
void coveredRange(double lo, double hi, int limit, int* first, int* last)
{
    *first = heldIndex(std::ceil(lo - 0.5), limit);
    *last = heldIndex(std::ceil(hi - 0.5), limit);
}

// Columns [lo, hi) of source row k that hold a pixel with any alpha (the whole row for a format without alpha).
void inkedSpan(const SourceView& src, int k, int* lo, int* hi)
{
    *lo = src.x0;
    *hi = src.x0 + src.w;
    const int bpp = GetPixelFormatSize(src.format);
    const std::uint8_t* row = src.row(k);
    auto transparent = [&](int x) {
        const std::uint8_t* p = row + std::ptrdiff_t(x - src.x0) * bpp;
        if (src.format == PixelFormat32bppARGB)
            return p[3] == 0;
        return p[6] == 0 && p[7] == 0; // 64bppARGB: the alpha sample, either byte order
    };
    if (src.format != PixelFormat32bppARGB && src.format != PixelFormat64bppARGB)
        return;
    if (src.format == PixelFormat32bppARGB) {
        // Two pixels' alphas at a time across the transparent margins of 8-bit layers.
        constexpr std::uint64_t kAlphas = 0xFF000000FF000000ull;
        auto pairClear = [&](int x) {
            std::uint64_t two;
            std::memcpy(&two, row + std::ptrdiff_t(x - src.x0) * 4, 8);
            return (two & kAlphas) == 0;
        };
        while (*hi - *lo >= 2 && pairClear(*lo))
            *lo += 2;
        while (*hi - *lo >= 2 && pairClear(*hi - 2))
            *hi -= 2;
    }
    while (*lo < *hi && transparent(*lo))
        ++*lo;
    while (*hi > *lo && transparent(*hi - 1))
        --*hi;
}

void drawScaled(Bitmap& target, const ImageDrawRequest& rq)
{
    const SourceView& src = rq.source;
    const Affine& m = rq.imageToDevice;
    int x0, x1, y0, y1;
    coveredRange(std::min(m.mapX(rq.u0, 0), m.mapX(rq.u1, 0)), std::max(m.mapX(rq.u0, 0), m.mapX(rq.u1, 0)),
                 int(target.GetWidth()), &x0, &x1);
    coveredRange(std::min(m.mapY(0, rq.v0), m.mapY(0, rq.v1)), std::max(m.mapY(0, rq.v0), m.mapY(0, rq.v1)),
                 int(target.GetHeight()), &y0, &y1);
    // Output pixel (x, y) is worked out from x and y alone (buildTaps below), so clipping the range leaves the
    // pixels inside the clip as they were.
    x0 = std::max(x0, rq.clip.x);
    x1 = std::min(x1, rq.clip.right());
    y0 = std::max(y0, rq.clip.y);
    y1 = std::min(y1, rq.clip.bottom());
    if (x0 >= x1 || y0 >= y1)
        return;
    const int cols = x1 - x0;
    KeptTaps& kept = KeptTaps::shared();
    const std::shared_ptr<const Taps> columnTaps = kept.get(x0, cols, m.m11, m.dx, src.x0, src.x0 + src.w, rq.filter,
                                                            rq.prefilter);
    const std::shared_ptr<const Taps> rowTaps = kept.get(y0, y1 - y0, m.m22, m.dy, src.y0, src.y0 + src.h, rq.filter,
                                                         rq.prefilter);
    const Taps& tx = *columnTaps;
    const Taps& ty = *rowTaps;

    // Off-screen text and shadow layers are mostly transparent. Blended over the target, a transparent pixel
    // changes nothing, so output pixels whose taps read only transparent source pixels are left alone: each
    // source row is filtered only across the output columns that reach its inked span, and each output row only
    // across the union of its source rows' columns. The pixels that are drawn take exactly the sums they took
    // before (the terms left out are zeros). Copying, or a colour matrix that lifts alpha, draws every pixel.
    // (A 1080p counter's face layer is about two-thirds transparent; the box shadow's surface more.)
    const bool skipTransparent = rq.mode == CompositingModeSourceOver &&
                                 (!rq.colours || rq.colours->keepsTransparent());

    // Source columns that any tap reads, and the first and last that each output column reads.
    const int readFrom = *std::min_element(tx.index.begin(), tx.index.end());
    const int readTo = *std::max_element(tx.index.begin(), tx.index.end()) + 1;
    std::vector<int> tapLo(static_cast<std::size_t>(cols)), tapHi(static_cast<std::size_t>(cols));
    for (int i = 0; i < cols; ++i) {
        const int f = tx.first[std::size_t(i)];
        tapLo[std::size_t(i)] = tx.index[std::size_t(f)];
        tapHi[std::size_t(i)] = tx.index[std::size_t(f + tx.count[std::size_t(i)] - 1)];
    }
    // A scale that does not mirror reads the source columns in order: a span of output columns then reads from its
    // first column's first tap to its last column's last, found without going through the columns.
    bool tapsInOrder = true;
    for (int i = 1; i < cols && tapsInOrder; ++i)
        tapsInOrder = tapLo[std::size_t(i)] >= tapLo[std::size_t(i - 1)] &&
                      tapHi[std::size_t(i)] >= tapHi[std::size_t(i - 1)];
    std::vector<Premul> sourceRow(static_cast<std::size_t>(readTo - readFrom));
    std::vector<Px16> scratch;

    // Horizontally filtered source rows, kept in a ring: the rows one output row needs are consecutive and move
    // one way as the output rows advance. Columns outside a slot's [lo, hi) are zero.
    struct Filtered {
        const Premul* row;
        int lo, hi;
    };
    const int slots = ty.maxCount + 1;
    std::vector<Premul> cache(static_cast<std::size_t>(slots) * std::size_t(cols));
    std::vector<int> cachedRow(static_cast<std::size_t>(slots), -1);
    std::vector<int> cachedLo(static_cast<std::size_t>(slots), 0), cachedHi(static_cast<std::size_t>(slots), 0);
    auto filteredRow = [&](int k) -> Filtered {
        const std::size_t slot = std::size_t(((k % slots) + slots) % slots);
        Premul* out = &cache[slot * std::size_t(cols)];
        if (cachedRow[slot] == k)
            return Filtered{out, cachedLo[slot], cachedHi[slot]};
        int lo = 0, hi = cols;
        if (skipTransparent) {
            int inkLo, inkHi;
            inkedSpan(src, k, &inkLo, &inkHi);
            if (tapsInOrder && inkLo < inkHi) {
                // In order, the columns that reach the ink (last tap at or after its start, first tap before its
                // end) form one run, found by halving.
                lo = int(std::lower_bound(tapHi.begin(), tapHi.end(), inkLo) - tapHi.begin());
                hi = int(std::lower_bound(tapLo.begin(), tapLo.end(), inkHi) - tapLo.begin());
                if (lo >= hi)
                    lo = hi = cols;
            } else {
                while (lo < hi && (inkLo >= inkHi || tapHi[std::size_t(lo)] < inkLo || tapLo[std::size_t(lo)] >= inkHi))
                    ++lo;
                while (hi > lo && (tapHi[std::size_t(hi - 1)] < inkLo || tapLo[std::size_t(hi - 1)] >= inkHi))
                    --hi;
            }
        }
        if (lo < hi) {
            int loadFrom = tapLo[std::size_t(lo)], loadTo = tapHi[std::size_t(hi - 1)] + 1;
            if (!tapsInOrder) {
                loadFrom = readTo;
                loadTo = readFrom;
                for (int i = lo; i < hi; ++i) {
                    loadFrom = std::min(loadFrom, tapLo[std::size_t(i)]);
                    loadTo = std::max(loadTo, tapHi[std::size_t(i)] + 1);
                }
            }
            loadPremul(src, k, loadFrom, loadTo - loadFrom, scratch, sourceRow.data() + (loadFrom - readFrom));
        }
        for (int i = lo; i < hi; ++i) {
            // The four channels' sums in the lanes of one vector, tap by tap in the same order.
            Lanes acc = {0.0f, 0.0f, 0.0f, 0.0f};
            const int f = tx.first[std::size_t(i)];
            for (int t = 0; t < tx.count[std::size_t(i)]; ++t)
                acc += lanesOf(sourceRow[std::size_t(tx.index[std::size_t(f + t)] - readFrom)]) *
                       tx.weight[std::size_t(f + t)];
            store(out[i], acc);
        }
        cachedRow[slot] = k;
        cachedLo[slot] = lo;
        cachedHi[slot] = hi;
        return Filtered{out, lo, hi};
    };

    RowFinisher finisher(target, rq);
    std::vector<Premul> outRow(static_cast<std::size_t>(cols));
    std::vector<Filtered> taps(static_cast<std::size_t>(ty.maxCount));
    for (int j = 0; j < y1 - y0; ++j) {
        const int f = ty.first[std::size_t(j)];
        const int n = ty.count[std::size_t(j)];
        int lo = cols, hi = 0;
        for (int t = 0; t < n; ++t) {
            taps[std::size_t(t)] = filteredRow(ty.index[std::size_t(f + t)]);
            if (taps[std::size_t(t)].lo < taps[std::size_t(t)].hi) {
                lo = std::min(lo, taps[std::size_t(t)].lo);
                hi = std::max(hi, taps[std::size_t(t)].hi);
            }
        }
        if (lo >= hi)
            continue;
        std::fill(outRow.begin() + lo, outRow.begin() + hi, Premul{});
        for (int t = 0; t < n; ++t) {
            const Filtered& row = taps[std::size_t(t)];
            const float w = ty.weight[std::size_t(f + t)];
            for (int i = row.lo; i < row.hi; ++i)
                store(outRow[std::size_t(i)], lanesOf(outRow[std::size_t(i)]) + lanesOf(row.row[i]) * w);
        }
        for (int i = lo; i < hi; ++i) {
            Premul& p = outRow[std::size_t(i)];
            if (p.a > 1.0f) { // overshoot: scale the colour with the alpha it is clamped to
                const float s = 1.0f / p.a;
                p.r *= s;
                p.g *= s;
                p.b *= s;
            }
            p.a = std::clamp(p.a, 0.0f, 1.0f);
            p.r = std::clamp(p.r, 0.0f, p.a);
            p.g = std::clamp(p.g, 0.0f, p.a);
            p.b = std::clamp(p.b, 0.0f, p.a);
        }
        finisher.finish(x0 + lo, y0 + j, outRow.data() + lo, nullptr, hi - lo);
    }
}

// ---- road 3: any affine map ---------------------------------------------------------------------------------

Premul readPixel(const SourceView& src, int x, int y)
{
    x = std::clamp(x, src.x0, src.x0 + src.w - 1);
    y = std::clamp(y, src.y0, src.y0 + src.h - 1);
    Px16 p;
    loadRow16(src.format, src.row(y) + std::ptrdiff_t(x - src.x0) * GetPixelFormatSize(src.format), 1, &p);
    const float a = p.a / 65535.0f;
    return Premul{p.r / 65535.0f * a, p.g / 65535.0f * a, p.b / 65535.0f * a, a};
}

Premul sampleAt(const SourceView& src, ImageFilter filter, double u, double v)
{
    if (filter == ImageFilter::Nearest)
        return readPixel(src, int(std::floor(u)), int(std::floor(v)));
    const double x = u - 0.5, y = v - 0.5;
    const int kx = int(std::floor(x)), ky = int(std::floor(y));
    const double fx = x - kx, fy = y - ky;
    Premul acc;
    const int lo = filter == ImageFilter::Bicubic ? -1 : 0;
    const int hi = filter == ImageFilter::Bicubic ? 2 : 1;
    float sum = 0.0f;
    for (int j = lo; j <= hi; ++j) {
        const int y = ky + j;
        const float wy = kernelWeight(filter, fy - j);
        if (wy == 0.0f || y < src.y0 || y >= src.y0 + src.h)
            continue;
        for (int i = lo; i <= hi; ++i) {
            const int x = kx + i;
            const float w = wy * kernelWeight(filter, fx - i);
            if (w == 0.0f || x < src.x0 || x >= src.x0 + src.w)
                continue;
            const Premul p = readPixel(src, x, y);
            acc.r += p.r * w;
            acc.g += p.g * w;
            acc.b += p.b * w;
            acc.a += p.a * w;
            sum += w;
        }
    }
    if (std::fabs(sum) < 1e-6f) // beyond the corner of the picture: its nearest pixel
        return readPixel(src, int(std::floor(u)), int(std::floor(v)));
    return Premul{acc.r / sum, acc.g / sum, acc.b / sum, acc.a / sum};
}

void drawTransformed(Bitmap& target, const ImageDrawRequest& rq, MaskCanvas& mask)
{
    const Affine& m = rq.imageToDevice;
    const double cu[4] = {rq.u0, rq.u1, rq.u1, rq.u0}, cv[4] = {rq.v0, rq.v0, rq.v1, rq.v1};
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    for (int i = 0; i < 4; ++i) {
        const double x = m.mapX(cu[i], cv[i]), y = m.mapY(cu[i], cv[i]);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY))
        return;
    const PixelBox bounds{0, 0, int(target.GetWidth()), int(target.GetHeight())};
    const double limit = 1 << 28;
    const double bx0 = std::clamp(std::floor(minX) - 1, -limit, limit),
                 by0 = std::clamp(std::floor(minY) - 1, -limit, limit);
    const double bx1 = std::clamp(std::ceil(maxX) + 1, -limit, limit),
                 by1 = std::clamp(std::ceil(maxY) + 1, -limit, limit);
    const PixelBox box = PixelBox{int(bx0), int(by0), int(bx1 - bx0), int(by1 - by0)}.intersect(bounds);
    if (box.empty())
        return;

    // Coverage of the mapped rectangle, anti-aliased.
    cairo_t* cr = mask.begin(box);
    const cairo_matrix_t cm = toCairo(m);
    cairo_transform(cr, &cm);
    cairo_rectangle(cr, rq.u0, rq.v0, rq.u1 - rq.u0, rq.v1 - rq.v0);
    cairo_fill(cr);
    mask.end();

    const Affine inv = m.inverse();
    // Shrinking in a high-quality mode averages several samples per pixel.
    const double shrink = std::max(std::hypot(inv.m11, inv.m12), std::hypot(inv.m21, inv.m22));
    const int sub = (rq.prefilter && shrink > 1.0) ? std::min(4, int(std::ceil(shrink))) : 1;

    // The coverage was rasterised over the whole box, so that the clip cannot move it; only the pixels inside
    // the clip are worked out and written.
    const PixelBox drawn = box.intersect(rq.clip);
    RowFinisher finisher(target, rq);
    std::vector<Premul> row(static_cast<std::size_t>(box.w));
    for (int y = drawn.y; y < drawn.bottom(); ++y) {
        const std::uint8_t* cov = mask.row(y - box.y);
        int first = drawn.x - box.x, last = drawn.right() - 1 - box.x;
        while (first <= last && cov[first] == 0)
            ++first;
        while (last >= first && cov[last] == 0)
            --last;
        if (first > last)
            continue;
        for (int i = first; i <= last; ++i) {
            Premul acc;
            if (cov[i] != 0) {
                for (int sy = 0; sy < sub; ++sy)
                    for (int sx = 0; sx < sub; ++sx) {
                        const double dx = box.x + i + (sx + 0.5) / sub, dy = y + (sy + 0.5) / sub;
                        const Premul p = sampleAt(rq.source, rq.filter, inv.mapX(dx, dy), inv.mapY(dx, dy));
                        acc.r += p.r;
                        acc.g += p.g;
                        acc.b += p.b;
                        acc.a += p.a;
                    }
                const float n = float(sub * sub);
                acc.a = std::clamp(acc.a / n, 0.0f, 1.0f);
                acc.r = std::clamp(acc.r / n, 0.0f, acc.a);
                acc.g = std::clamp(acc.g / n, 0.0f, acc.a);
                acc.b = std::clamp(acc.b / n, 0.0f, acc.a);
            }
            row[std::size_t(i - first)] = acc;
        }
        finisher.finish(box.x + first, y, row.data(), cov + first, last - first + 1);
    }
}

} // namespace

void drawBitmap(Bitmap& target, const ImageDrawRequest& rq, MaskCanvas& mask)
{
    if (rq.source.w <= 0 || rq.source.h <= 0 || !(rq.u1 > rq.u0) || !(rq.v1 > rq.v0))
        return;
    const Affine& m = rq.imageToDevice;
    if (!m.invertible())
        return;
    const bool wholePixels = nearInteger(rq.u0) && nearInteger(rq.u1) && nearInteger(rq.v0) && nearInteger(rq.v1);
    if (m.axisAligned() && std::fabs(m.m11 - 1.0) < 1e-9 && std::fabs(m.m22 - 1.0) < 1e-9 && nearInteger(m.dx) &&
        nearInteger(m.dy) && wholePixels) {
        drawShifted(target, rq, int(std::lround(m.dx)), int(std::lround(m.dy)));
    } else if (m.axisAligned()) {
        drawScaled(target, rq);
    } else {
        drawTransformed(target, rq, mask);
    }
}

} // namespace lx2d::detail
