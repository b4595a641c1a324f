#pragma once
// The renderer of the range effects: its 2-D pass draws the render object's frame image 0
// (the held frame) over the whole output, opaque. An empty frame image draws nothing.
#include "render/OpenglRenderer.h"

namespace allplugins {

class LXHeldFrameRenderer : public OpenglRenderer {
public:
    LXHeldFrameRenderer();
    void render2D(lx2d::Graphics* graphics) override;
};

} // namespace allplugins
