#pragma once
// The glass bevel's render object: the pane drawn with OpenGL over an output cleared to
// transparent black, in 8-bit BGRA.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cGlassBevelRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cGlassBevelRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins
