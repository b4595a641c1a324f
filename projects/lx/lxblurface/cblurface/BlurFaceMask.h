#pragma once
// The soft-edged mask of the face blur, painted into an off-screen surface of the
// region's nominal size: opaque white over the shape shrunk by the inner factor about
// the region's centre, falling linearly to black at the shape's edge, black outside it.
#include <memory>

#include "BlurFaceSettings.h"
#include "image/LXGraphics.h"

namespace allplugins {

// shape 0 paints an ellipse, 1 a rectangle; any other shape, or a shape of no width or
// height, leaves the surface as it is (an empty mask). An inner factor of 1 gives a hard
// edge.
void paintBlurFaceMask(LXGraphics& surface, int shape, const BlurFaceGeometry& geometry);

// A painted mask and what it was painted from, kept by the effect from frame to frame: the
// renderer is made afresh for every frame, and painting the mask was about a tenth of a
// frame at the defaults (on 8 workers the longest task of the blur's passes).
struct KeptBlurFaceMask {
    struct Shape {
        int shape = 0;
        int halfWidth = 0, halfHeight = 0;
        float inner = 0.0f;
        float scale = 0.0f;
        bool operator==(const Shape&) const = default;
    };
    std::unique_ptr<LXGraphics> surface;
    Shape paintedFor;
};

} // namespace allplugins
