#pragma once
// The overlay's built-in pictures: seven lamp discs and the logo emblem, painted once by our code and handed out
// as new 32-bit ARGB bitmaps over those pixels; the caller deletes the bitmap.
namespace lx2d {
class Bitmap;
}

namespace allplugins {

inline constexpr int kLampPictures = 7;
inline constexpr int kLampPictureSide = 90;
inline constexpr int kLogoWidth = 150;
inline constexpr int kLogoHeight = 156;

// 90 x 90, an opaque disc with a smooth edge, spanning columns 3 to 87 and rows 1 to 85, on transparency. Numbers
// 1 to 7 are red, green, blue, yellow, cyan, magenta and orange, the order of the page's lamp colours; any other
// number gives no picture.
lx2d::Bitmap* lampBitmap(int number);
// 150 x 156, the overlay's emblem on a transparent surround.
lx2d::Bitmap* overlayLogoBitmap();

} // namespace allplugins
