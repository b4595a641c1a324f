#pragma once
// The four 80 x 20 pictures of the deinterlacer's buffer formats, shown on the monitor:
// four 20 x 20 cells, red, green with the bit depth in black digits, blue, and a fourth
// cell that is black in a white frame without alpha and plain white with alpha. Each
// getter returns a new bitmap over the picture's static pixels; the caller deletes it.
namespace lx2d {
class Bitmap;
}

namespace allplugins {

lx2d::Bitmap* format8Bitmap();
lx2d::Bitmap* format16Bitmap();
lx2d::Bitmap* format8AlphaBitmap();
lx2d::Bitmap* format16AlphaBitmap();

// The picture of a buffer format code (0, 16, 256 or 272; any other code gives 0's).
lx2d::Bitmap* formatBitmap(int bufferFormat);

} // namespace allplugins
