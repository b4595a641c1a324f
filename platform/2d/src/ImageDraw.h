#pragma once
// Draws (part of) a bitmap onto another through an affine map, with a colour matrix and a compositing mode.
// Three roads, chosen by the map: a whole-pixel shift copies pixel for pixel; an axis-aligned scale resamples
// separably (with a widened filter when shrinking in the high-quality modes); any other map samples each
// destination pixel through the inverse map, with anti-aliased edges.
#include <cstdint>

#include <lx2d/Bitmap.h>
#include <lx2d/GraphicsModes.h>

#include "Affine.h"
#include "CairoCanvas.h"
#include "ColorMatrixApplier.h"
#include "PixelTypes.h"

namespace lx2d::detail {

// Pixels x0 .. x0 + w - 1, y0 .. y0 + h - 1 of a source, in its format.
struct SourceView {
    const std::uint8_t* data = nullptr; // pixel (x0, y0)
    int stride = 0;
    PixelFormat format = PixelFormatUndefined;
    int x0 = 0, y0 = 0, w = 0, h = 0;
    const std::uint8_t* row(int y) const { return data + std::ptrdiff_t(y - y0) * stride; }
};

enum class ImageFilter { Nearest, Bilinear, Bicubic };

struct ImageDrawRequest {
    SourceView source;
    // The source rectangle (clipped to the source, possibly fractional) in source pixel coordinates.
    double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
    Affine imageToDevice; // source pixel coordinates to device coordinates (pixel centres at +0.5)
    ImageFilter filter = ImageFilter::Bilinear;
    bool prefilter = false;
    const ColorMatrixApplier* colours = nullptr;
    CompositingMode mode = CompositingModeSourceOver;
    // The target pixels that may be written (within the target): a pixel inside takes the value it would take
    // without the clip.
    PixelBox clip;
};

void drawBitmap(Bitmap& target, const ImageDrawRequest& request, MaskCanvas& mask);

} // namespace lx2d::detail
