#pragma once
// One counter frame drawn by the counter's renderer over a picture of one colour, with a parameter set that
// starts from a quiet look: the text "~" at value 0, full opacity, direct drawing, and nothing but the main
// face switched on. Tests switch on what they look at.
#include <algorithm>
#include <memory>
#include <string>

#include "CounterRenderer.h"
#include "DrawTarget.h"
#include "FakeParameterSet.h"
#include "lx2d/Font.h"
#include "lx2d/FontFamily.h"

namespace lxtest {

// The default family of the styled text in the project's font configuration.
inline constexpr const wchar_t* kTextFamily = L"Times New Roman";

inline void quietCounter(FakeParameterSet& p)
{
    p.putString(L"Text", L"~");
    p.putFloat(L"Counter", 0.0f);
    p.putFloat(L"fade", 100.0f);
    p.putFloat(L"Aspect", 1.0f);
    p.putFloat(L"FontHeight", 40.0f);
    p.putFloat(L"padNumbers", 0.0f);
    p.putBool(L"quality", true);
    p.putBool(L"tShadowON", false);
    for (const wchar_t* key : {L"tOutlineON", L"tBoxON", L"tBoxBorderON", L"tBoxShadowON", L"convOn1", L"convOn2",
                               L"convOn3", L"convOn4", L"BoxBorderGradON"})
        p.putBool(key, false);
}

class CounterFrame {
public:
    CounterFrame(int width, int height, std::uint32_t background = 0xFF202020u)
        : m_Width(width), m_Height(height), m_Background(background)
    {
        quietCounter(*params);
    }

    // A fresh picture, drawn once (every frame of a host starts from a new graphics over its buffer).
    std::unique_ptr<DrawTarget> render() const
    {
        auto target = std::make_unique<DrawTarget>(m_Width, m_Height, m_Background);
        renderer()->render2D(&target->graphics);
        return target;
    }
    // The picture as it is before the counter draws.
    std::unique_ptr<DrawTarget> untouched() const
    {
        return std::make_unique<DrawTarget>(m_Width, m_Height, m_Background);
    }

    // The same renderer without drawing, for its parts.
    std::unique_ptr<allplugins::CounterRenderer> renderer() const
    {
        auto r = std::make_unique<allplugins::CounterRenderer>();
        r->setParameters(params);
        r->setSize(m_Width, m_Height);
        return r;
    }

    torvane::cPtr<FakeParameterSet> params{new FakeParameterSet()};

private:
    int m_Width;
    int m_Height;
    std::uint32_t m_Background;
};

// The box of a text as the 2-D layer measures it in the styled text's default family.
inline lx2d::RectF measureText(const std::wstring& text, int pixels)
{
    const lx2d::FontFamily family(kTextFamily);
    const lx2d::Font font(&family, static_cast<float>(pixels), 0, lx2d::UnitPixel);
    DrawTarget scratch(1, 1);
    lx2d::RectF box;
    scratch.graphics.MeasureString(text.c_str(), static_cast<int>(text.size()), &font, lx2d::PointF(0, 0), &box);
    return box;
}

// Whether two pictures of the same size are pixel for pixel the same.
inline bool samePixels(const DrawTarget& a, const DrawTarget& b, int width, int height)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

inline bool allPixels(const DrawTarget& t, int width, int height, std::uint32_t argb)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (t.pixel(x, y) != argb)
                return false;
    return true;
}

// Bounding box (inclusive) of the pixels that differ from a colour; empty (right < left) when none do.
struct PixelBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
};

inline PixelBox changedBox(const DrawTarget& t, int width, int height, std::uint32_t background)
{
    PixelBox box;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (t.pixel(x, y) != background) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

} // namespace lxtest
