#pragma once
// The framework's built-in pictures for the settings pages. Each getter returns a new
// 32-bit ARGB bitmap (stride 4 x width) over the picture's static pixels, which are made
// once and kept; the caller owns the bitmap (not the pixels) and deletes it, usually by
// handing it to LXBasePluginUI::addImageControl.
namespace lx2d {
class Bitmap;
}

namespace allplugins {

class PicturePainter;

// A new bitmap over a painted picture's pixels, for a plug-in's own built-in pictures: the
// picture must outlive the bitmap (keep it static, as the getters below do).
lx2d::Bitmap* builtinBitmap(PicturePainter& picture);

// 90 x 30: the suite's logo, drawn into a box of the GPU effects' info page.
lx2d::Bitmap* logoBitmap();
// 142 x 41: the larger logo that addMeasureAndLogo shows.
lx2d::Bitmap* pageLogoBitmap();

// The five pieces of the blue page frame of addMeasureAndBorders.
lx2d::Bitmap* border1Bitmap(); // 140 x 30, title piece at the top left
lx2d::Bitmap* border2Bitmap(); // 20 x 120, left edge
lx2d::Bitmap* border3Bitmap(); // 770 x 10, bottom edge
lx2d::Bitmap* border4Bitmap(); // 10 x 120, right edge
lx2d::Bitmap* border5Bitmap(); // 630 x 10, top edge right of the title piece

} // namespace allplugins
