#include "cSoloRGBRender.h"

#include "SoloRGBKeys.h"
#include "ChannelSolo.h"
#include "helpers/ImageView.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

void cSoloRGBRender::onRender(int frame, int lastFrame, int third)
{
    if (!m_Parameters || !m_RenderResult)
        return;
    if (m_Parameters->getBool(solorgb::kBypass, false))
        return; // not even the input is copied

    setFpsMeterOn(true);
    LXBasePluginRender::onRender(frame, lastFrame, third);

    const ImageView output = viewImage(m_RenderResult->getImage(tplugin::kBufferRGB8));
    if (!output)
        return;
    unsigned char* const pixels = output.pixels;
    const int pitch = output.pitch, width = output.width, height = output.height;

    // Red wins over green, green over blue. With none of them on (a host that holds no
    // value for any radio) there is no channel to show, and the copied input stays.
    const bool blue = m_Parameters->getBool(solorgb::kBlueOnly, false);
    const bool green = m_Parameters->getBool(solorgb::kGreenOnly, false);
    const bool red = m_Parameters->getBool(solorgb::kRedOnly, false);
    const int channel = red ? 2 : green ? 1 : blue ? 0 : -1;
    if (channel < 0)
        return;
    soloChannel(pixels, width, height, pitch, channel);
}

} // namespace allplugins
