#pragma once
// The light burn-in's render object: the input frame in 8-bit RGB without alpha, with the frame's timeline time
// code and the clip's name burnt in at fixed places.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cTimecodeLiteRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cTimecodeLiteRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins
