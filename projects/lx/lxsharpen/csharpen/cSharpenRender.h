#pragma once
// The sharpen effect: one integer convolution of the frame (or of each field of it), in
// bands of rows on the host's workers. The convolution reads a copy of the input frame
// and writes the output; blue, green, red and alpha are all sharpened.
#include <cstddef>
#include <memory>

#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cSharpenRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cSharpenRender)
public:
    void onRender(int frame, int lastFrame, int third) override;

private:
    // The copy of the input frame, kept for the next frame of the same size: fresh memory
    // for every frame cost a page fault every 4 KB on the render thread. One frame's
    // bytes, freed with the render object.
    std::unique_ptr<unsigned char[]> m_Source;
    size_t m_SourceBytes = 0;
};

} // namespace allplugins
