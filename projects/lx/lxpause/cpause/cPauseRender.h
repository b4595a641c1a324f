#pragma once
// The pause's render object. For an output frame outside the range it has the host copy
// the source frame the mapping names into the output. Inside the range it keeps a copy of
// the in frame as frame image 0, deinterlaced once per change number and frame geometry,
// and its renderer draws that copy over the output: a long pause costs one copy and one
// deinterlace, then a draw a frame.
#include <vector>

#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

struct PauseMapping;

class cPauseRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cPauseRender)
public:
    std::vector<int> getSourceFrames(int frame, int lastFrame) override;
    void onRender(int frame, int lastFrame, int third) override;

private:
    PauseMapping mapping() const;
    // Loads the held frame into frame image 0 and, when the copy is fresh, deinterlaces it as
    // the page says; false when the held frame is to be shown as copied.
    bool prepareHeldFrame(int heldFrame);

    int _lastParamChangedID = 0;
};

} // namespace allplugins
