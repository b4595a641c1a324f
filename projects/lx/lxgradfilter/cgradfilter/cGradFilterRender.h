#pragma once
// The graduated filter's render object: the frame pipeline clears the output to
// transparent black and lays over it the OpenGL picture that the renderer draws (the
// frame, then the colour bands blended over it).
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cGradFilterRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cGradFilterRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins
