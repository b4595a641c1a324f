#include "cDeinterlaceRender.h"

#include "DeinterlaceChoices.h"
#include "DeinterlaceKeys.h"
#include "helpers/ImageView.h"
#include "image/DeinterlaceInStrips.h"

namespace allplugins {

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
    deinterlaceInStrips(effect, output, format);
    getFpsMeter().markEnd();
}

} // namespace allplugins
