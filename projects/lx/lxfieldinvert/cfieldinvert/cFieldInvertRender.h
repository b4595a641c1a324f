#pragma once
// The field inverter's render object: the input frame, copied into the output in 8-bit
// BGRA, with its fields exchanged (temporal), moved up a row onto the other field's lines
// (spatial), or both, by whole-row moves on the render thread.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cFieldInvertRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cFieldInvertRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins
