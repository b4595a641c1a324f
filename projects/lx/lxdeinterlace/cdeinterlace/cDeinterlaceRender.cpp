#include "cDeinterlaceRender.h"

#include "DeinterlaceChoices.h"
#include "DeinterlaceKeys.h"
#include "helpers/ImageView.h"
#include "image/DeinterlaceEffect.h"
#include "image/TileGrid.h"
#include "module/LXModule.h"

namespace allplugins {

int deinterlaceStripCount(int workers) { return workers > 2 ? workers / 2 : 2; }

void cDeinterlaceRender::onRender(int frame, int, int)
{
    getFpsMeter().markStart();
    if (!m_Input || !m_RenderResult || !m_Parameters)
        return; // the output stays as the host gave it

    const int format = deinterlaceBufferFormat(m_Parameters->getChoiceText(deinterlace::kFormatSelector));
    const DeinterlaceMethod method = deinterlaceMethod(*m_Parameters);
    const bool bypass = m_Parameters->getBool(deinterlace::kBypass, false);

    m_RenderResult->copyInputCurrFrameToOutputTile(m_Input, frame);
    if (bypass)
        return;

    const ImageView output = viewImage(m_RenderResult->getImage(format));
    getFpsMeter().markEnd();
    if (!output)
        return;

    DeinterlaceEffect effect;
    effect.setMode(method.mode);
    effect.setFieldFlag(method.fieldFlag);
    // Every strip spans all rows, so each job reads and writes only its own columns.
    cPtr<tplugin::iTplugin> service = hostPluginService();
    const int strips = deinterlaceStripCount(service ? service->getWorkerCount() : 0);
    runTiled(makeTileGrid(&effect, strips, true), {.source = output.pixels,
                                                   .destination = output.pixels,
                                                   .width = output.width,
                                                   .height = output.height,
                                                   .pitch = output.pitch,
                                                   .format = format});
    getFpsMeter().markEnd();
}

} // namespace allplugins
