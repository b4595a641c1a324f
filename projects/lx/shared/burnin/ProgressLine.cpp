/*
 * Turns a frame number into a share of the clip, the share into whole pixels of a box, and those
 * pixels into one horizontal stroke.
 */
#include "ProgressLine.h"

#include <algorithm>

#include <lx2d/Pen.h>

#include "helpers/NumberConversions.h"

namespace allplugins {

float progressShare(int frame, int lastFrame)
{
    if (lastFrame <= 0)
        return 0.0f;
    return std::clamp(static_cast<float>(frame) / static_cast<float>(lastFrame), 0.0f, 1.0f);
}

int progressFillLength(int frame, int lastFrame, float boxWidth)
{
    // Frame 50 of 200 over a box 101 wide gives 0.25 x 101 = 25.25, so 25 pixels.
    return truncToInt(progressShare(frame, lastFrame) * boxWidth);
}

void drawProgressFill(lx2d::Graphics& graphics, float x, float y, float stub, int frame, int lastFrame, float boxWidth,
                      float penWidth, lx2d::ARGB colour)
{
    const lx2d::Pen pen(lx2d::Color(colour), penWidth);
    const float end = x + stub + static_cast<float>(progressFillLength(frame, lastFrame, boxWidth));
    graphics.DrawLine(&pen, x, y, end, y);
}

} // namespace allplugins
