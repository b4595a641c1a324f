#include "cPauseRender.h"

#include "LXHeldFrameRenderer.h"
#include "PauseKeys.h"
#include "PauseMapping.h"
#include "helpers/NumberConversions.h"
#include "image/DeinterlaceEffect.h"

namespace allplugins {

namespace {
// The held frame is deinterlaced in two column jobs.
constexpr int kDeinterlaceJobs = 2;
} // namespace

PauseMapping cPauseRender::mapping() const
{
    if (!m_Parameters)
        return {.start = 0, .end = 50};
    return {.start = truncToInt(m_Parameters->getFloat(pause::kStartTime, 0.0f)),
            .end = truncToInt(m_Parameters->getFloat(pause::kEndTime, 50.0f))};
}

std::vector<int> cPauseRender::getSourceFrames(int frame, int lastFrame)
{
    return {mapping().sourceFrame(frame, lastFrame)};
}

void cPauseRender::onRender(int frame, int lastFrame, int third)
{
    useRenderer<LXHeldFrameRenderer>();
    if (!m_Input || !m_RenderResult || !m_Parameters)
        return;
    if (m_Parameters->getBool(pause::kBypass, false))
        return; // the output stays as the host handed it
    setFpsMeterOn(true);

    const std::vector<int> sources = getSourceFrames(frame, lastFrame);
    if (sources.empty())
        return;
    m_RenderResult->copyInputCurrFrameToOutputTile(m_Input, sources.front());
    const PauseMapping range = mapping();
    if (!range.holds(frame))
        return; // the copied source frame is the output
    // The held frame is the mapped one: the in frame, or the clip's nearest frame to it
    // when a stored in frame lies outside the clip.
    if (!prepareHeldFrame(sources.front()))
        return; // the plain copy of the in frame is the output
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

bool cPauseRender::prepareHeldFrame(int heldFrame)
{
    bool force = false;
    const int changeNumber = truncToInt(m_Parameters->getFloat(pause::kChangeNumber, 0.0f));
    if (changeNumber != _lastParamChangedID) {
        _lastParamChangedID = changeNumber;
        force = true;
    }
    FrameImage& held = getFrameImage(0);
    held.loadFrame(m_Input, m_RenderResult, heldFrame, false, force, false);
    if (!held.dirty())
        return true;
    if (m_Parameters->getBool(pause::kNoDeinterlace, false))
        return false; // stays dirty: shown as copied until the page changes
    DeinterlaceEffect deinterlace;
    deinterlace.setMode(m_Parameters->getBool(pause::kSharp, false) ? Interpolate : Blend);
    // The page keeps one field chosen; with neither stored the first field is kept, as the
    // page starts.
    const bool field1 = m_Parameters->getBool(pause::kFreezeField1, false);
    const bool field2 = m_Parameters->getBool(pause::kFreezeField2, false);
    deinterlace.setFieldFlag(field1 || !field2);
    held.applyTiled(deinterlace, kDeinterlaceJobs, false);
    return true;
}

} // namespace allplugins
