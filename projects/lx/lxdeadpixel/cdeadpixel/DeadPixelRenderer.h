#pragma once
// The dead-pixel repair's renderer: it draws nothing (no OpenGL pass, no 2-D pass); the
// repair works on the host's output buffer directly.
#include "render/OpenglRenderer.h"

namespace allplugins {

class MyRenderer : public OpenglRenderer {
public:
    MyRenderer()
    {
        setUseGL(false);
        setUse2D(false);
        setWireframe(false);
    }
};

} // namespace allplugins
