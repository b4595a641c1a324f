#pragma once
// The time-code burn-in's render object: the input frame with the chosen time codes, texts, clip details and logo
// burnt in over it.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cTimecodeRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cTimecodeRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins
