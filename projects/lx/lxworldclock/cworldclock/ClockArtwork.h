#pragma once
// The artwork of the world clock's pictures: faces, hands and centre caps, painted with the 2-D layer on
// transparent ground. Only the build runs it (WriteClockPictures); the plug-in carries the pixels it made.
#include "ClockPictureTable.h"

namespace lx2d {
class Bitmap;
}

namespace allplugins::worldclock {

// Paints the picture into a transparent 32-bit ARGB bitmap of its size (kClockPictureShapes).
void paintClockPicture(ClockPicture picture, lx2d::Bitmap& bitmap);

} // namespace allplugins::worldclock
