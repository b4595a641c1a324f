#include "cFieldInvertRender.h"

#include "FieldInvertKeys.h"
#include "FieldRows.h"
#include "helpers/ImageView.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

void cFieldInvertRender::onRender(int frame, int, int)
{
    if (!m_Input || !m_RenderResult || !m_Parameters)
        return; // the output stays as the host gave it
    const bool spatial = m_Parameters->getBool(fieldinvert::kSpatial, false);
    const bool temporal = m_Parameters->getBool(fieldinvert::kTemporal, false);
    const bool both = m_Parameters->getBool(fieldinvert::kBoth, false);

    m_RenderResult->copyInputCurrFrameToOutputTile(m_Input, frame);
    const ImageView output = viewImage(m_RenderResult->getImage(tplugin::kBufferRGBA8));
    if (!output)
        return;

    // Each step when its key is on, in this order (the page keeps one of them on).
    if (temporal)
        swapFieldRows(output.pixels, output.height, output.pitch);
    if (spatial)
        shiftRowsUp(output.pixels, output.height, output.pitch);
    if (both) {
        swapFieldRows(output.pixels, output.height, output.pitch);
        shiftRowsUp(output.pixels, output.height, output.pitch);
    }
}

} // namespace allplugins
