#pragma once
// The viewfinder's own pictures, painted once by its code: the twelve REC panels of the pulsing light and the
// round lamp, dark and lit. Each getter returns a new 32-bit ARGB bitmap over the picture's kept pixels; the
// caller deletes the bitmap.
namespace lx2d {
class Bitmap;
}

namespace allplugins {

inline constexpr int kRecPanelCount = 12;

// 200 x 100: a dark panel with the letters "REC"; panel 1 (the darkest) to 12 (the brightest red). A panel
// number outside 1 ... 12 gives no bitmap.
lx2d::Bitmap* recPanelBitmap(int panel);
// 100 x 100: the round red lamp on a transparent ground.
lx2d::Bitmap* darkLampBitmap();
lx2d::Bitmap* litLampBitmap();

} // namespace allplugins
