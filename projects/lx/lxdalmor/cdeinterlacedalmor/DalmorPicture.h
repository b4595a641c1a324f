#pragma once
// The 377 x 100 picture of the half-line deinterlacer's main page: a combed diagonal
// stroke, an arrow, and the same stroke with its two fields averaged into soft edges.
// A new bitmap over the picture's static pixels; the caller deletes it.
namespace lx2d {
class Bitmap;
}

namespace allplugins {

lx2d::Bitmap* dalmorPictureBitmap();

} // namespace allplugins
