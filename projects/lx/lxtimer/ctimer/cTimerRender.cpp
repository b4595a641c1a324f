/*
 * Sets up the timer's renderer, returns early outside the visible window, and otherwise chooses
 * clearing and buffer format before the base class renders the frame.
 */
#include "cTimerRender.h"

#include "TimerKeys.h"
#include "TimerWindow.h"
#include "cTimerRenderer.h"

namespace allplugins {

void cTimerRender::onRender(int frame, int lastFrame, int third)
{
    useRenderer<cTimerRenderer>(m_Random, m_Layers);
    if (!m_Parameters || !readTimerWindow(*m_Parameters, 0.0f, 50.0f).shows(frame))
        return;
    setNoClear(!m_Parameters->getBool(timer::kWithBackground, false));
    setBufferFormat(tplugin::kBufferRGBA8);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins
