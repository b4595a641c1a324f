#include "cChromaDelayRender.h"

#include "ChromaDelayKeys.h"
#include "ChromaShift.h"
#include "helpers/ImageView.h"
#include "helpers/NumberConversions.h"
#include "image/TileGrid.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

void cChromaDelayRender::onRender(int frame, int, int)
{
    if (!m_Input || !m_RenderResult || !m_Parameters)
        return; // the output stays as the host gave it
    m_RenderResult->copyInputCurrFrameToOutputTile(m_Input, frame);
    const ImageView output = viewImage(m_RenderResult->getImage(tplugin::kBufferYCbCr8));
    if (!output)
        return;

    const bool lumaOnly = m_Parameters->getBool(chromadelay::kLumaOnly, false);
    // A delay of n pixels puts the colour n pixels to the right: pixel x takes the colour
    // of pixel x - n. Whole pixels only, truncated toward zero.
    // (Negated in 64 bits: the most negative int has no positive twin in an int.)
    const long long shift = -static_cast<long long>(truncToInt(m_Parameters->getFloat(chromadelay::kDelay, 0.0f)));
    ChromaShiftEffect chromaShift(shift, lumaOnly);
    // Every row moves on its own: bands of rows on the host's workers.
    runInBands(chromaShift, inPlaceFrame(output, tplugin::kBufferYCbCr8));
}

} // namespace allplugins
