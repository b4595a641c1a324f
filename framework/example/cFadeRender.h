#pragma once
// The fade's render object: the input frame, copied into the output, moved toward the
// page's colour by its strength, in tiles on the host's workers.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cFadeRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cFadeRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins
