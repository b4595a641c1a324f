#include "cQuadSplitRender.h"

#include "QuadSplitKeys.h"
#include "cQuadSplitRenderer.h"

namespace allplugins {

void cQuadSplitRender::onRender(int frame, int lastFrame, int third)
{
    useRenderer<cQuadSplitRenderer>();
    if (!m_Parameters)
        return;
    bool anySource = false;
    for (const wchar_t* key : quadsplit::kSourceKeys)
        anySource = anySource || m_Parameters->getInt(key) != quadsplit::kSourceNone;
    // Nothing to draw: the output stays as the host handed it, with no copy and no pass.
    if (!anySource)
        return;
    setClearColour(0, 0, 0, 0);
    // Quarters without a source show the input frame beneath the OpenGL picture.
    setNoClear(true);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins
