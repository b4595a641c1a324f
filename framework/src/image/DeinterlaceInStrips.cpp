/*
 * Asks the host service for its worker count, derives a strip count from it and runs the effect on
 * the picture's own pixels.
 */
#include "image/DeinterlaceInStrips.h"

#include "image/TileGrid.h"
#include "module/LXModule.h"

namespace allplugins {

int deinterlaceStripCount(int workers) { return workers > 2 ? workers / 2 : 2; }

void deinterlaceInStrips(DeinterlaceEffect& effect, const ImageView& picture, int format)
{
    if (!picture)
        return;
    cPtr<tplugin::iTplugin> service = hostPluginService();
    // Without a host service the worker count is 0, giving 2 strips.
    const int strips = deinterlaceStripCount(service ? service->getWorkerCount() : 0);
    runTiled(makeTileGrid(&effect, strips, true), inPlaceFrame(picture, format));
}

} // namespace allplugins
