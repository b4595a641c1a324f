#pragma once
// The sharpen effect: one integer convolution of the frame (or of each field of it), in
// bands of rows on the host's workers. Every sample is computed from the input frame as it
// was; blue, green, red and alpha are all sharpened.
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cSharpenRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cSharpenRender)
public:
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins
