#pragma once
// The strobe's renderer in the motion modes: its 2-D pass draws the render object's frame
// image 0 (the held frame) opaque over the whole output, then frame image 1 over it at the
// opacity the fade has reached. It draws nothing with OpenGL, so its calls make no context.
#include "render/OpenglRenderer.h"

namespace allplugins {

class cStrobeRenderer : public OpenglRenderer {
public:
    cStrobeRenderer();
    void render2D(lx2d::Graphics* graphics) override;
};

} // namespace allplugins
