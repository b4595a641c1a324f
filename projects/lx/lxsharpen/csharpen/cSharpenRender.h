#pragma once
// The sharpen effect: one integer convolution of the frame (or of each field of it),
// split into eight tiles that run as jobs on the host's workers. The convolution reads
// a copy of the input frame and writes the output; blue, green, red and alpha are all
// sharpened.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cSharpenRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cSharpenRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins
