#pragma once
// The multiply's render object: clears the output to a transparent colour and lets its
// renderer paint the background and the tiles over it.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cMultiplyRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cMultiplyRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins
