/*
 * Copies margins and corners onto an LXRect with top and bottom exchanged, left and right kept.
 */
#include "opengl/PictureEdges.h"

namespace allplugins {

void setPictureMargins(LXRect& rect, const PictureMargins& margins)
{
    // A picture top margin of 0.1 becomes marginBottom, so v starts at 0.1.
    rect.setTextureMargins(margins.left, margins.right, /*top=*/margins.bottom, /*bottom=*/margins.top);
}

void setPictureCorners(LXRect& rect, const PictureCorners& corners)
{
    rect.radiusBottomLeft = corners.topLeft;
    rect.radiusBottomRight = corners.topRight;
    rect.radiusTopLeft = corners.bottomLeft;
    rect.radiusTopRight = corners.bottomRight;
}

} // namespace allplugins
