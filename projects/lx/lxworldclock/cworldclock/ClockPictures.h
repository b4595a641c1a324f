#pragma once
// The world clock's built-in pictures: each request makes a new 32-bit ARGB bitmap over the picture's pixels,
// which the plug-in carries as static data (painted by the build); nothing is copied. The caller owns the bitmap.
#include "ClockPictureTable.h"

namespace lx2d {
class Bitmap;
}

namespace allplugins::worldclock {

lx2d::Bitmap* clockPictureBitmap(ClockPicture picture);

} // namespace allplugins::worldclock
