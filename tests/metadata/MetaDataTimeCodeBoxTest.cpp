// The time-code box through lxhost against the box drawn here, step by step as the overlay's drawing is laid
// down, with the drawing layer and the suite's default font: the destination line's text (frame number or time
// code, with or without its prefix), its box, its shadow a pixel down and right, and the progress line under it.
#include <cmath>
#include <string>
#include <vector>

#include <lx2d/Bitmap.h>
#include <lx2d/Brush.h>
#include <lx2d/Font.h>
#include <lx2d/Graphics.h>
#include <lx2d/Pen.h>

#include "MetaDataHost.h"
#include "helpers/FontHelpers.h"

using namespace metadatatest;

namespace {
struct Box {
    std::wstring text;
    float x, y;   // anchor: the box's bottom left
    float pixels; // font size
    std::uint8_t textAlpha, boxAlpha;
    std::uint32_t textRGB, boxAndShadowRGB;
    int frame, lastFrame;
};

// The grey frame with the box drawn on it: 8-bit BGRA, as lxhost writes it.
std::vector<std::uint8_t> drawnHere(const Box& b)
{
    std::vector<std::uint8_t> pixels(frameBytes());
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = pixels[i + 1] = pixels[i + 2] = kGrey, pixels[i + 3] = 255;
    lx2d::Bitmap bitmap(kWidth, kHeight, kWidth * 4, lx2d::PixelFormat32bppARGB, pixels.data());
    lx2d::Graphics graphics(&bitmap);
    graphics.SetTextRenderingHint(lx2d::TextRenderingHintAntiAlias);
    graphics.SetSmoothingMode(lx2d::SmoothingModeAntiAlias);
    graphics.SetPixelOffsetMode(lx2d::PixelOffsetModeHighQuality);
    graphics.SetInterpolationMode(lx2d::InterpolationModeHighQuality);
    graphics.SetCompositingQuality(lx2d::CompositingQualityHighQuality);
    const lx2d::Font font(allplugins::defaultFontName().c_str(), b.pixels, lx2d::FontStyleRegular, lx2d::UnitPixel);

    lx2d::RectF measured;
    graphics.MeasureString(b.text.c_str(), -1, &font, lx2d::PointF(b.x, b.y), &measured);
    const float w = measured.Width, h = measured.Height;
    const float top = b.y - std::trunc(h);
    auto colour = [](std::uint8_t alpha, std::uint32_t rgb) { return lx2d::Color(alpha << 24 | rgb); };
    const lx2d::SolidBrush box(colour(b.boxAlpha, b.boxAndShadowRGB));
    graphics.FillRectangle(&box, b.x, top, w, h);
    const lx2d::Pen progress(lx2d::Color(255, 255, 200, 0), 2.0f);
    const float line = std::trunc(top + h) + 2.0f;
    const float length = std::trunc(static_cast<float>(b.frame) / static_cast<float>(b.lastFrame) * w);
    graphics.DrawLine(&progress, b.x + 1.0f, line, b.x + 1.0f + length, line);
    const lx2d::SolidBrush shadow(colour(b.textAlpha, b.boxAndShadowRGB));
    graphics.DrawString(b.text.c_str(), -1, &font, lx2d::PointF(b.x + 1.0f, top + 1.0f), &shadow);
    const lx2d::SolidBrush text(colour(b.textAlpha, b.textRGB));
    graphics.DrawString(b.text.c_str(), -1, &font, lx2d::PointF(b.x, top), &text);
    return pixels;
}
} // namespace

// Frame 101 of 202 from 00:00:00:00 at 25: the timeline time code is 100 frames since midnight. Size 40 is 18
// pixels of 180 lines; opacities 100 and 60 are alphas 255 and 153; the line runs half the box.
TEST(MetaDataTimeCode, TheDestinationLineIsDrawnAsLaidDown)
{
    struct Case {
        const char* name;
        std::vector<std::string> settings;
        std::wstring text;
        std::uint32_t textRGB, boxRGB;
    };
    const Case cases[] = {
        {"frame number", {"Frames=true"}, L"DST Fr# 000101", 0xFFFFFF, 0x000000},
        {"frame number, the prefix switch aside",
         {"Frames=true", "TC1addF=true"},
         L"DST Fr# 000101",
         0xFFFFFF,
         0x000000},
        {"time code with its prefix", {"TC1addF=true"}, L"DST. 00:00:04:00", 0xFFFFFF, 0x000000},
        {"time code inverted", {"Invert=true"}, L"00:00:04:00", 0x000000, 0xEDEDED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> settings = {"enable1=true",     "showDest=true", "TcSize=40",     "TTransparency=100",
                                             "BTransparency=60", "timecode.x=40", "timecode.y=100"};
        settings.insert(settings.end(), c.settings.begin(), c.settings.end());
        const MetaRun run = renderMeta(settings, cameraClip(), "101-101",
                                       {"--length", "202", "--fps", "25", "--timecode", "00:00:00:00"});
        ASSERT_EQ(run.status, 0) << run.log;
        ASSERT_EQ(run.frames.size(), frameBytes());
        const std::vector<std::uint8_t> expected = drawnHere({.text = c.text,
                                                              .x = 40,
                                                              .y = 100,
                                                              .pixels = 18,
                                                              .textAlpha = 255,
                                                              .boxAlpha = 153,
                                                              .textRGB = c.textRGB,
                                                              .boxAndShadowRGB = c.boxRGB,
                                                              .frame = 101,
                                                              .lastFrame = 202});
        EXPECT_TRUE(run.frames == expected);
    }
}
