#pragma once
// Colour adjustment applied when a bitmap is drawn: a 5x5 colour matrix on straight colours.
#include <lx2d/Status.h>

namespace lx2d {

// Rows are applied to the row vector (red, green, blue, alpha, 1), each component 0..1:
// out[j] = sum over i of in[i] * m[i][j] + m[4][j]; results are clamped to 0..1.
struct ColorMatrix {
    float m[5][5];
};

enum ColorMatrixFlags {
    ColorMatrixFlagsDefault = 0,
};

enum ColorAdjustType {
    ColorAdjustTypeDefault = 0,
    ColorAdjustTypeBitmap = 1,
};

class ImageAttributes {
public:
    ImageAttributes();
    ImageAttributes(const ImageAttributes&) = delete;
    ImageAttributes& operator=(const ImageAttributes&) = delete;

    Status SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags flags = ColorMatrixFlagsDefault,
                          ColorAdjustType type = ColorAdjustTypeDefault);
    Status ClearColorMatrix(ColorAdjustType type = ColorAdjustTypeDefault);

    Status GetLastStatus();

    // The matrix that applies to bitmaps: the bitmap one when set, else the default one; null when neither is set.
    const ColorMatrix* bitmapMatrix() const;

private:
    Status setStatus(Status status);

    ColorMatrix matrices_[2];
    bool set_[2] = {false, false};
    Status lastStatus_ = Ok;
};

} // namespace lx2d
