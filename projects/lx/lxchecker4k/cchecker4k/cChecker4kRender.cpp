#include "cChecker4kRender.h"

#include <memory>

#include "CheckerPattern.h"
#include "CheckerTiles.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

void cChecker4kRender::onRender(int frame, int, int)
{
    torvane::cLockScope lock(m_RenderLock);
    m_Renderer = std::make_unique<MyRenderer>();
    m_Renderer->setOwner(this);
    if (!m_Input || !m_RenderResult || !m_Parameters)
        return;

    m_RenderResult->copyInputCurrFrameToOutputTile(m_Input, frame);
    const int tiles = checkerTilesPerSide(*m_Parameters, kCheckerRenderDefaultTiles);

    cPtr<tplugin::iImage> image = m_RenderResult->getImage(tplugin::kBufferRGBA8);
    if (!image)
        return;
    unsigned char* pixels = image->getPixels();
    if (!pixels)
        return;
    const int pitch = image->getPitch();
    int width = 0, height = 0;
    image->getSize(width, height);
    // A frame smaller than the tile count would have tiles of no pixels: it keeps the input.
    paintCheckerAlpha(pixels, width, height, pitch, tiles);
}

} // namespace allplugins
