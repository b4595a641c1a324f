#pragma once
// The counter's render object: burns the "Text" parameter, with the counter value at its "~", over the input
// frame through the styled-text engine. A text without "~" is refused on every frame with an error and a warning
// line, and the frame is left as the host gave it.
#include "TextLayers.h"
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cCounterRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cCounterRender)
public:
    void onRender(int frame, int lastFrame, int third) override;

private:
    TextLayerStore m_Layers; // kept from frame to frame; used under the render lock
};

} // namespace allplugins
