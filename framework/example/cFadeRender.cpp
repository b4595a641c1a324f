/*
 * Renders a fade in two steps: the input frame is copied to the output, then the output is blended
 * in place toward the chosen colour. Colour and strength are read from the parameters for each
 * frame, and the blend is split into tiles.
 */
#include "cFadeRender.h"

#include "FadeKeys.h"
#include "FadeToColour.h"
#include "helpers/ColourHelpers.h"
#include "helpers/ImageView.h"
#include "image/TileGrid.h"
#include "module/LXModule.h"

namespace allplugins {

void cFadeRender::onRender(int frame, int, int)
{
    if (!m_Input || !m_RenderResult || !m_Parameters)
        return; // the frame stays as the host gave it
    // The copy must come first, since the blend reads its pixels from the output.
    m_RenderResult->copyInputCurrFrameToOutputTile(m_Input, frame);
    const ImageView output = viewImage(m_RenderResult->getImage(tplugin::kBufferRGBA8));
    if (!output)
        return;

    unsigned char red = 0, green = 0, blue = 0;
    colourToRGBBytes(m_Parameters->getColour(fade::kColour, cColour::kBlack), red, green, blue);
    // Percent becomes a share, so 50 gives 0.5; the bytes go in as blue, green, red to match the
    // pixel layout.
    FadeToColour fadeToColour(blue, green, red, m_Parameters->getFloat(fade::kStrength, 50.0f) / 100.0f);

    cPtr<tplugin::iTplugin> service = hostPluginService();
    // Without a host service the work is planned for one worker.
    const int workers = service ? service->getWorkerCount() : 1;
    // Source and destination can be the same buffer because each pixel's result depends on that
    // pixel alone.
    runTiled(makeTileGrid(&fadeToColour, workers, false), {.source = output.pixels,
                                                           .destination = output.pixels,
                                                           .width = output.width,
                                                           .height = output.height,
                                                           .pitch = output.pitch,
                                                           .format = tplugin::kBufferRGBA8});
}

} // namespace allplugins
