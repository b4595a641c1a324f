#pragma once
// The reverse's render object: output frame n shows source frame last - n + 1, moved up by
// one row. Played backwards, the second field of interlaced material comes first; the move
// puts the other field on the even rows, so the fields play in order again.
#include <vector>

#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cReverseRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cReverseRender)
public:
    std::vector<int> getSourceFrames(int frame, int lastFrame) override;
    void onRender(int frame, int lastFrame, int third) override;
};

} // namespace allplugins
