#include "cStrobeRender.h"

#include "StrobeKeys.h"
#include "StrobeTiming.h"
#include "cStrobeRenderer.h"
#include "helpers/ImageView.h"
#include "image/DeinterlaceInStrips.h"

namespace allplugins {

std::vector<int> cStrobeRender::getSourceFrames(int frame, int lastFrame)
{
    if (!m_Parameters)
        return {};
    const bool nextFrame = m_Parameters->getBool(strobe::kFramesMove, false) &&
                           !m_Parameters->getBool(strobe::kSimpleStrobe, false);
    return StrobeTiming::fromParameters(*m_Parameters).sourceFrames(frame, lastFrame, nextFrame);
}

void cStrobeRender::onRender(int frame, int lastFrame, int third)
{
    if (!m_Input || !m_RenderResult || !m_Parameters)
        return; // the frame stays as the host gave it
    setFpsMeterOn(true);
    const std::vector<int> sources = getSourceFrames(frame, lastFrame);
    if (sources.empty())
        return;

    if (m_Parameters->getBool(strobe::kSimpleStrobe, false)) {
        m_RenderResult->copyInputCurrFrameToOutputTile(m_Input, sources.front());
        deinterlaceHeldFrame();
        return;
    }

    useRenderer<cStrobeRenderer>();
    prepareLayers(sources);
    // The first layer is opaque: the cleared output never shows.
    setNoClear(false);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

void cStrobeRender::deinterlaceHeldFrame()
{
    const ImageView output = viewImage(m_RenderResult->getImage(tplugin::kBufferRGB8));
    if (!output)
        return;
    DeinterlaceEffect deinterlace;
    deinterlace.setMode(m_Parameters->getBool(strobe::kSharp, false) ? Interpolate : Blend);
    // The page offers no field for the interpolation: the first field (the even rows) is
    // kept, as the effect starts.
    deinterlace.setFieldFlag(true);
    deinterlaceInStrips(deinterlace, output, tplugin::kBufferRGB8);
}

void cStrobeRender::prepareLayers(const std::vector<int>& sources)
{
    const bool framesMove = m_Parameters->getBool(strobe::kFramesMove, false);
    FrameImage* layers[2] = {&getFrameImage(0), &getFrameImage(1)};
    layers[0]->loadFrame(m_Input, m_RenderResult, sources[0], false, false, false);
    if (framesMove && sources.size() > 1)
        layers[1]->loadFrame(m_Input, m_RenderResult, sources[1], false, false, false);
    else // the output holds the held frame now: both layers show it
        layers[1]->loadFrame(m_Input, m_RenderResult, sources[0], true, false, false);

    if (framesMove && !m_Parameters->getBool(strobe::kForceDeinterlace, false))
        return; // whole frames fade into each other as they are
    // The field each layer keeps (true: the even rows): inter-field motion goes from one
    // field of the held frame to the other; otherwise both keep the odd rows.
    bool keepsEvenRows[2] = {false, false};
    if (m_Parameters->getBool(strobe::kFieldsMoveF2, false))
        keepsEvenRows[1] = true;
    else if (m_Parameters->getBool(strobe::kFieldsMoveF1, false))
        keepsEvenRows[0] = true;
    for (int i = 0; i < 2; ++i) {
        if (!layers[i]->dirty())
            continue;
        DeinterlaceEffect deinterlace;
        deinterlace.setMode(Interpolate);
        deinterlace.setFieldFlag(keepsEvenRows[i]);
        layers[i]->applyTiled(deinterlace, 1, false); // on this thread: once per held frame
    }
}

} // namespace allplugins
