#include "cFlashRender.h"

#include "FlashKeys.h"
#include "FlashPattern.h"
#include "LXHeldFrameRenderer.h"
#include "helpers/NumberConversions.h"

namespace allplugins {

void cFlashRender::onRender(int frame, int lastFrame, int third)
{
    useRenderer<LXHeldFrameRenderer>();
    if (!m_Parameters)
        return;
    const auto frameKey = [&](const wchar_t* key, int fallback) {
        return truncToInt(m_Parameters->getFloat(key, static_cast<float>(fallback)));
    };
    // Without a stored out frame the range ends at the frame rendered last (0 before any).
    FlashPattern pattern{.start = frameKey(flash::kStartTime, 0), .end = frameKey(flash::kEndTime, m_Frame)};
    if (!pattern.inside(frame))
        return; // the output stays as the host handed it
    pattern.on = frameKey(flash::kPlayFrames, 12);
    pattern.off = frameKey(flash::kSkipFrames, 12);
    setNoClear(pattern.showsPicture(frame));
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins
