#include "cCounterRender.h"

#include <string>

#include "CounterKeys.h"
#include "CounterRenderer.h"
#include "logging/LXLog.h"

namespace allplugins {

void cCounterRender::onRender(int frame, int lastFrame, int third)
{
    useRenderer<CounterRenderer>().setLayerStore(&m_Layers);
    // The user must say where the number goes; without a "~" nothing is drawn, and the output stays untouched
    // (not even the input is copied into it).
    if (m_Parameters &&
        m_Parameters->getString(counter::kText, L" counting 00:00:00 *").find(L'~') == std::wstring::npos) {
        logError(L"error: no ~ in source string");
        logWarning(L"error: there MUST be a tilde (~) in your text to mark where the number goes");
        return;
    }
    // The input frame always stays under the text.
    setNoClear(true);
    setBufferFormat(tplugin::kBufferRGBA8);
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins
