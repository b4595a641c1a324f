#pragma once
// The progress line under a burnt-in time code: a fill that grows from the left edge of the time code's box as the
// render goes from frame 0 to the last frame.
#include <lx2d/Color.h>
#include <lx2d/Graphics.h>

namespace allplugins {

// frame / lastFrame in floats, held to 0..1 (frames past the last do not run the fill past the box). A clip whose
// last frame is 0 or below has no share to show: 0.
float progressShare(int frame, int lastFrame);

// trunc(share x boxWidth): the pixels of the box that the fill covers.
int progressFillLength(int frame, int lastFrame, float boxWidth);

// A line of the pen width and colour from (x, y) to (x + stub + the fill length over boxWidth, y): the stub alone
// at frame 0 and for a clip of length 0 or less.
void drawProgressFill(lx2d::Graphics& graphics, float x, float y, float stub, int frame, int lastFrame, float boxWidth,
                      float penWidth, lx2d::ARGB colour);

} // namespace allplugins
