#pragma once
// The crop window that every quarter of the quad split shows, as texture margins of the
// quarter's rectangle (shares of the source, edges as seen in the picture).
#include "opengl/PictureEdges.h"

namespace allplugins {

struct QuadSplitLayout {
    int quarterWidth;  // (int)(w / 2)
    int quarterHeight; // (int)(h / 2)
    int offsetX;       // quarter centres lie offsetX and offsetY from the frame centre
    int offsetY;
};

QuadSplitLayout quadSplitLayout(int width, int height);

// The vertical offset of the window in lines: the smallest even number above the centre's
// y truncated towards zero (2 for 0, 0.9 and 1.9; 4 for 2 and 3; 0 for -1 and -2), so that
// the window always starts on a line of the same field.
long long quadSplitLineOffset(float centreY);

// At crop 0 the middle half of the source at one texel per pixel, shifted by the centre
// (centre.x in pixels; the line offset in lines); crop narrows it towards its middle
// (100: no width left).
PictureMargins quadSplitWindow(const QuadSplitLayout& layout, float centreX, float centreY, float crop);

} // namespace allplugins
