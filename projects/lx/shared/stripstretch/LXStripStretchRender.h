#pragma once
// The render class both strip-stretch plug-ins share: each frame is drawn by a
// cStripStretchRenderer over an output cleared to transparent black, so that what the
// strips leave uncovered (the sides of a squeezed picture) is transparent. A plug-in hands
// its variant to the constructor.
#include "StripLayout.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class LXStripStretchRender : public LXBasePluginRender {
public:
    // The variant outlives the render object (it is a plug-in's constant).
    explicit LXStripStretchRender(const StripStretchVariant& variant);

    void onRender(int frame, int lastFrame, int third) override;

private:
    const StripStretchVariant& m_Variant;
};

} // namespace allplugins
