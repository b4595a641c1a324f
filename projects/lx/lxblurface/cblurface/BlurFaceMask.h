#pragma once
// The soft-edged mask of the face blur, painted into an off-screen surface of the
// region's nominal size: opaque white over the shape shrunk by the inner factor about
// the region's centre, falling linearly to black at the shape's edge, black outside it.
#include "BlurFaceSettings.h"

namespace allplugins {

class LXGraphics;

// shape 0 paints an ellipse, 1 a rectangle; any other shape, or a shape of no width or
// height, leaves the surface as it is (an empty mask). An inner factor of 1 gives a hard
// edge.
void paintBlurFaceMask(LXGraphics& surface, int shape, const BlurFaceGeometry& geometry);

} // namespace allplugins
