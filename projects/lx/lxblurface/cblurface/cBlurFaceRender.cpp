#include "cBlurFaceRender.h"

#include "BlurFaceRenderer.h"
#include "BlurFaceSettings.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

void cBlurFaceRender::onRender(int frame, int lastFrame, int third)
{
    useRenderer<cBlurFaceRenderer>(m_Mask);
    if (!m_Parameters)
        return;

    // The page's defaults stand in for values the host does not hold yet, so the first
    // frames of a new effect are hidden like every later one.
    const BlurFaceSettings settings = BlurFaceSettings::read(*m_Parameters, 0.0f, 0.0f);
    if (settings.drawsNothing())
        return;

    setNoClear(true);
    setBufferFormat(static_cast<int>(tplugin::kBufferRGB8));
    // The renderer reads and draws on a face-sized part of the frame, and fills those rows.
    setOutputRowsFilledByRenderer(true);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins
