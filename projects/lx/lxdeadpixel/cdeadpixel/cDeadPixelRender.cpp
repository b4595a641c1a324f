/*
 * Copies the input frame to the output, then repairs the output in place. Pad positions and enable
 * states are first gathered from the parameters for all pointers; the enabled ones are then
 * repaired one after another. Each repair takes its mean before it writes, and reads the grid
 * toggles itself.
 */
#include "cDeadPixelRender.h"

#include <cstddef>

#include "helpers/ImageView.h"
#include "ui/XYControl.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

namespace {
// A pad position as a pixel: kept inside the pads' range (a value the page cannot give,
// or no number at all, lands at its edge, far outside any frame), then truncated.
int pointerPixel(float position)
{
    // Written as a negation so that NaN, which fails every comparison, also ends here; converting
    // NaN to int would be undefined.
    if (!(position > kPointerMin))
        return static_cast<int>(kPointerMin);
    if (position > kPointerMax)
        return static_cast<int>(kPointerMax);
    // Truncates towards zero: 12.9 becomes 12.
    return static_cast<int>(position);
}

struct PointerState {
    int x = 0;
    int y = 0;
    bool enabled = true;
};
} // namespace

void cDeadPixelRender::onRender(int frame, int, int)
{
    if (!m_Input || !m_RenderResult || !m_Parameters)
        return;

    // The copy must come first, because the repair reads its neighbours from the output and leaves
    // all other pixels as they are.
    m_RenderResult->copyInputCurrFrameToOutputTile(m_Input, frame);
    const ImageView output = viewImage(m_RenderResult->getImage(tplugin::kBufferRGBA16));
    if (!output)
        return;
    unsigned char* const pixels = output.pixels;
    const int pitch = output.pitch, width = output.width, height = output.height;

    PointerState pointers[kDeadPixelPointerCount];
    for (int i = 0; i < kDeadPixelPointerCount; ++i) {
        const std::wstring name = kDeadPixelPointers[i].name;
        pointers[i].x = pointerPixel(m_Parameters->getFloat(xyPadXKey(name), 0.0f));
        pointers[i].y = pointerPixel(m_Parameters->getFloat(xyPadYKey(name), 0.0f));
        pointers[i].enabled = m_Parameters->getBool(kDeadPixelPointers[i].enableKey, true);
    }
    auto* samples = reinterpret_cast<std::uint16_t*>(pixels);
    for (int i = 0; i < kDeadPixelPointerCount; ++i) {
        if (pointers[i].enabled)
            repairDeadPixel(samples, width, height, pitch, pointers[i].x, pointers[i].y, kDeadPixelPointers[i].gridSet);
    }
}

void cDeadPixelRender::repairDeadPixel(std::uint16_t* samples, int width, int height, int pitch, int x, int y,
                                       GridSet set)
{
    // The pitch is in bytes and a sample takes two: a pitch of 15360 is 7680 samples, or 1920
    // pixels of four samples.
    const std::ptrdiff_t rowSamples = pitch / 2;
    auto inFrame = [&](int c, int r) { return c >= 0 && c < width && r >= 0 && r < height; };
    auto pixel = [&](int c, int r) { return samples + static_cast<std::ptrdiff_t>(r) * rowSamples + 4 * c; };

    // Eight neighbours of at most 65535 add up to 524280, well inside 32 bits.
    std::int32_t sum[3] = {0, 0, 0};
    int count = 0;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            // Neighbours outside the frame are left out of the count too, so the corner (0, 0)
            // averages three pixels.
            if ((i == 0 && j == 0) || !inFrame(x + i, y + j))
                continue;
            const std::uint16_t* neighbour = pixel(x + i, y + j);
            for (int s = 0; s < 3; ++s)
                sum[s] += neighbour[s];
            ++count;
        }
    }
    // Prevents a division by zero. A pointer at (-1, -1) still gets past this, as its neighbour
    // (0, 0) is in the frame.
    if (count == 0)
        return;
    const std::uint16_t mean[3] = {static_cast<std::uint16_t>(sum[0] / count),
                                   static_cast<std::uint16_t>(sum[1] / count),
                                   static_cast<std::uint16_t>(sum[2] / count)};
    auto fill = [&](int c, int r) {
        if (!inFrame(c, r))
            return;
        std::uint16_t* target = pixel(c, r);
        for (int s = 0; s < 3; ++s)
            target[s] = mean[s];
    };

    fill(x, y);
    // One element more than there are positions, so n from 1 to 15 indexes it directly; the centre
    // stays off because it is already filled.
    bool chosen[kGridPositions + 1] = {};
    for (int n = 1; n <= kGridPositions; ++n)
        chosen[n] = n != kGridCentre && m_Parameters && m_Parameters->getBool(gridToggleKey(set, n), false);
    for (int n = 1; n <= kGridPositions; ++n) {
        // For a pointer at (200, 100), n = 1 fills (198, 99) and n = 15 fills (202, 101).
        if (chosen[n])
            fill(x + gridOffsetX(n), y + gridOffsetY(n));
    }
}

} // namespace allplugins
