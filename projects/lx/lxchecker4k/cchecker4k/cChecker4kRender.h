#pragma once
// The checkerboard alpha: the input frame with a checkerboard in its alpha (key) channel,
// every other tile opaque and slightly tinted, the others fully transparent. Written in
// bands of rows on the host's workers straight into the output in 8-bit BGRA; no drawing
// pass runs.
#include <memory>

#include "CheckerPattern.h"
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cChecker4kRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cChecker4kRender)
public:
    void onRender(int frame, int lastFrame, int third) override;

private:
    // The pattern of the last frame, with its tints, kept while frames keep its size and
    // tile count.
    std::unique_ptr<CheckerAlphaEffect> m_Pattern;
};

} // namespace allplugins
