#pragma once
// The timer's render object: inside the visible window (the counting range widened by the holds) it has the
// framework copy the input frame into the output (or clear it, with "no video") and the timer's renderer draw the
// clock over it; outside the window the output is left as the host gave it.
#include <random>

#include "TextLayers.h"
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cTimerRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cTimerRender)
public:
    void onRender(int frame, int lastFrame, int third) override;

private:
    // The last thousandths digit's noise. Each render object draws from its own generator, under the render lock,
    // so that render threads never share one.
    std::minstd_rand m_Random;
    // The layered drawing's surfaces, kept from frame to frame under the render lock.
    TextLayerStore m_Layers;
};

} // namespace allplugins
