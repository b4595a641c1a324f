/*
 * Holds a colour matrix and a set flag for each adjust type, chooses the one that applies to
 * bitmaps, and remembers a failure until GetLastStatus reads and clears it.
 */
#include <lx2d/ImageAttributes.h>

#include <cmath>

namespace lx2d {

ImageAttributes::ImageAttributes() = default;

Status ImageAttributes::setStatus(Status status)
{
    // Ok leaves an earlier failure in place.
    if (status != Ok)
        lastStatus_ = status;
    return status;
}

Status ImageAttributes::GetLastStatus()
{
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

Status ImageAttributes::SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags flags, ColorAdjustType type)
{
    if (!matrix || flags != ColorMatrixFlagsDefault ||
        (type != ColorAdjustTypeDefault && type != ColorAdjustTypeBitmap))
        return setStatus(InvalidParameter);
    // Every entry is checked before anything is stored, so a NaN or infinity leaves the previous
    // matrix in force.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (!std::isfinite(matrix->m[i][j]))
                return setStatus(InvalidParameter);
    matrices_[type] = *matrix;
    set_[type] = true;
    return Ok;
}

Status ImageAttributes::ClearColorMatrix(ColorAdjustType type)
{
    if (type != ColorAdjustTypeDefault && type != ColorAdjustTypeBitmap)
        return setStatus(InvalidParameter);
    set_[type] = false;
    return Ok;
}

const ColorMatrix* ImageAttributes::bitmapMatrix() const
{
    // A matrix set for bitmaps wins; clearing it brings the default one back into use.
    if (set_[ColorAdjustTypeBitmap])
        return &matrices_[ColorAdjustTypeBitmap];
    if (set_[ColorAdjustTypeDefault])
        return &matrices_[ColorAdjustTypeDefault];
    return nullptr;
}

} // namespace lx2d
