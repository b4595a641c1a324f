#pragma once
// The flash's render object: inside its range it lets the frame pipeline copy the frame
// and, on an off frame of the rhythm, clear it to transparent black; every other frame
// stays as the host handed it. Each output frame needs only its own source frame.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cFlashRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cFlashRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins
