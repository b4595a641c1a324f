#include "cReverseRender.h"

#include <cstdint>
#include <cstring>

#include "helpers/ImageView.h"
#include "helpers/NumberConversions.h"

namespace allplugins {

std::vector<int> cReverseRender::getSourceFrames(int frame, int lastFrame)
{
    // In 64 bits: the difference of two ints may not fit one.
    return {truncToInt(static_cast<double>(static_cast<std::int64_t>(lastFrame) - frame + 1))};
}

void cReverseRender::onRender(int frame, int lastFrame, int)
{
    if (!m_Input || !m_RenderResult)
        return; // the frame stays as the host gave it
    const std::vector<int> sources = getSourceFrames(frame, lastFrame);
    if (sources.empty())
        return;
    m_RenderResult->copyInputCurrFrameToOutputTile(m_Input, sources.front());
    const ImageView output = viewImage(m_RenderResult->getImage(tplugin::kBufferRGBA8));
    if (!output || output.height < 3)
        return; // the copied frame, unmoved
    // Rows 2 to h - 1 move up to rows 1 to h - 2, whole pitches (the bytes past a row's last
    // pixel go with it): row 0 keeps its own content, and the last two rows end up equal.
    const auto pitch = static_cast<std::size_t>(output.pitch);
    std::memmove(output.pixels + pitch, output.pixels + 2 * pitch,
                 (static_cast<std::size_t>(output.height) - 2) * pitch);
}

} // namespace allplugins
