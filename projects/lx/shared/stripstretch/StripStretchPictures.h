#pragma once
// The page illustrations of the strip stretch: a framed picture of sky and ground cut by the
// white lines of its strips, a standing figure in the protected strip, which is marked. The
// strips are drawn as a moderate stretch leaves them, scaled back into the frame, so that
// they widen from the figure towards the picture sides.
namespace lx2d {
class Bitmap;
}

namespace allplugins {

inline constexpr int kStripPictureWidth = 200;
inline constexpr int kStripPictureHeight = 120;

// A new 200 x 120, 32-bit ARGB picture for the protected strip (4 to 14), owned by the
// caller.
lx2d::Bitmap* stripStretchPicture(int protectedStrip);

} // namespace allplugins
