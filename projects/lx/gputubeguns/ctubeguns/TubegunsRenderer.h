#pragma once
// The tube-gun renderer: the family draw with the uniforms of the three displaced,
// turned and scaled channel copies.
#include "LXGpuRenderer.h"

namespace allplugins {

class MyRenderer : public LXGpuRenderer {
protected:
    void setEffectUniforms() override;
};

} // namespace allplugins
