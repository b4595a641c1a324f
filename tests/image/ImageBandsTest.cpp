// Pictures drawn onto a target in bands of rows on the host's workers land byte for byte as
// when drawn whole on one thread.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "DrawTarget.h"
#include "FakeService.h"
#include "image/ImageBands.h"
#include "image/LXGraphics.h"
#include "lx2d/Graphics.h"

using allplugins::drawImagesInBands;
using allplugins::LXGraphics;

namespace {

// A layer of noise at reduced size whose outer columns are transparent.
void paintNoise(LXGraphics& layer, unsigned seed)
{
    lx2d::Bitmap* bitmap = layer.getBitmap();
    std::mt19937 random(seed);
    for (int y = 0; y < layer.scaledHeight(); ++y)
        for (int x = 0; x < layer.scaledWidth(); ++x) {
            std::uint8_t* p = bitmap->row(y) + 4 * x;
            for (int c = 0; c < 4; ++c)
                p[c] = static_cast<std::uint8_t>(random());
            if (x < 3 || x >= layer.scaledWidth() - 3)
                p[3] = 0;
        }
}

std::vector<std::uint8_t> pixelsOf(const lxtest::DrawTarget& target)
{
    const lx2d::Bitmap& b = target.bitmap;
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < static_cast<int>(b.GetHeight()); ++y)
        bytes.insert(bytes.end(), b.row(y), b.row(y) + 4 * b.GetWidth());
    return bytes;
}

// The target is filled with a different colour per row, so a row that is drawn twice or
// not at all shows.
void fillRows(lxtest::DrawTarget& target)
{
    for (int y = 0; y < static_cast<int>(target.bitmap.GetHeight()); ++y)
        for (int x = 0; x < static_cast<int>(target.bitmap.GetWidth()); ++x) {
            const std::uint32_t argb = 0xC0000000u | static_cast<std::uint32_t>(y * 0x010203 + x * 0x0301);
            std::memcpy(target.bitmap.row(y) + 4 * x, &argb, 4);
        }
}

} // namespace

// A layer enlarged onto a scaled target, then its faint copies about it, overlapping: drawn in
// bands (the caller and the workers each drawing all the copies over their own rows) as drawn
// whole one copy after another; on one worker, without handing any band out.
TEST(ImageBands, CopiesDrawnInBandsLandAsDrawnWhole)
{
    struct Case {
        int workers;
        float targetScale;
        int x, y; // the layer's place, in the target's world units
        bool handsOut;
    };
    const Case cases[] = {
        {4, 1.0f, 5, 11, true},
        {8, 0.75f, -9, 3, true}, // under a scaling transform, past the left edge
        {3, 1.0f, 2, 150, true}, // past the bottom: only the rows it reaches are banded
        {1, 1.0f, 5, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workers);
        lxtest::ScopedFakeService service(c.workers);
        LXGraphics layer(67, 151, 0.6f, 0.6f);
        paintNoise(layer, 3);
        layer.setGreyscaleOpacity(false, 1.0f);
        layer.setInterpolationMode(lx2d::InterpolationModeHighQualityBicubic);
        const int offsets[3][2] = {{0, 0}, {4, -3}, {-4, 3}};
        const float opacities[3] = {0.9f, 0.2f, 0.35f};

        lxtest::DrawTarget whole(83, 197);
        fillRows(whole);
        whole.graphics.ScaleTransform(c.targetScale, c.targetScale);
        for (int i = 0; i < 3; ++i)
            layer.drawTo(whole.graphics, c.x + offsets[i][0], c.y + offsets[i][1], true, opacities[i]);

        lxtest::DrawTarget banded(83, 197);
        fillRows(banded);
        banded.graphics.ScaleTransform(c.targetScale, c.targetScale);
        const lx2d::RectF reached(static_cast<float>(c.x - 4), static_cast<float>(c.y - 3), 67 + 8, 151 + 6);
        drawImagesInBands(banded.graphics, reached, [&](lx2d::Graphics& band) {
            for (int i = 0; i < 3; ++i)
                layer.drawTo(band, c.x + offsets[i][0], c.y + offsets[i][1], true, opacities[i]);
        });

        EXPECT_EQ(pixelsOf(banded), pixelsOf(whole));
        EXPECT_EQ(service->jobsSubmitted() > 0, c.handsOut);
    }
}
