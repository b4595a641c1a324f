#include "cChecker4kRender.h"

#include "CheckerTiles.h"
#include "helpers/ImageView.h"
#include "image/TileGrid.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

void cChecker4kRender::onRender(int frame, int, int)
{
    if (!m_Input || !m_RenderResult || !m_Parameters)
        return;

    m_RenderResult->copyInputCurrFrameToOutputTile(m_Input, frame);
    const int tiles = checkerTilesPerSide(*m_Parameters, kCheckerRenderDefaultTiles);

    const ImageView output = viewImage(m_RenderResult->getImage(tplugin::kBufferRGBA8));
    if (!output)
        return;
    if (!m_Pattern || !m_Pattern->fits(output.width, output.height, tiles))
        m_Pattern = std::make_unique<CheckerAlphaEffect>(output.width, output.height, tiles);
    // A frame smaller than the tile count would have tiles of no pixels: it keeps the input.
    if (!m_Pattern->paints())
        return;
    runInBands(*m_Pattern, inPlaceFrame(output, tplugin::kBufferRGBA8));
}

} // namespace allplugins
