#pragma once
// The strobe's render object. The simple strobe has the host copy the held source frame
// into the output and deinterlaces it there, in column strips on half the host's workers.
// The motion modes keep two layers as frame images 0 and 1 (the held frame, and the held
// frame again or the frame after it), loaded and deinterlaced only when the frame they
// hold changes; its renderer draws the first opaque and fades the second in over it.
#include <vector>

#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

struct StrobeTiming;

class cStrobeRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cStrobeRender)
public:
    std::vector<int> getSourceFrames(int frame, int lastFrame) override;
    void onRender(int frame, int lastFrame, int third) override;

    // Deinterlaces the output picture in place: interpolated when "sharp" is on, blended
    // otherwise. Leaves the output as copied when the host gives no picture.
    void deinterlaceHeldFrame();

private:
    // Loads the two layers of the motion modes from the source frames of the call, and
    // deinterlaces each freshly loaded one from the field its mode takes.
    void prepareLayers(const std::vector<int>& sources);
};

} // namespace allplugins
