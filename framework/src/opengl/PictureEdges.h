#pragma once
// LXRect names its texture margins and corner radii by the drawing space, whose y grows
// upwards: its "bottom" edge is the picture's first row, its "top" edge the last one.
// Effects think of edges as they see them in the output picture. These setters take the
// picture's names and put each value on the field that lies at that edge, so that the
// turning over happens here and nowhere else.
#include "opengl/LXRect.h"

namespace allplugins {

// Texture margins (shares of the picture) at the rectangle's edges as seen in the picture.
struct PictureMargins {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Corner radius factors at the rectangle's corners as seen in the picture.
struct PictureCorners {
    float topLeft = 0.0f;
    float topRight = 0.0f;
    float bottomLeft = 0.0f;
    float bottomRight = 0.0f;
};

void setPictureMargins(LXRect& rect, const PictureMargins& margins);
void setPictureCorners(LXRect& rect, const PictureCorners& corners);

} // namespace allplugins
