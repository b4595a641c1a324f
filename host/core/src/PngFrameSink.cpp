#include "lxhost/PngFrameSink.h"

#include "lxhost/HostError.h"
#include "lxhost/PngCodec.h"

namespace lxhost {

PngFrameSink::PngFrameSink(const std::string& pattern, int frameCount) : m_Pattern(pattern)
{
    if (!m_Pattern.hasField() && frameCount > 1)
        throw HostError("output '" + pattern + "' has no frame-number field (such as %04d) for " +
                        std::to_string(frameCount) + " frames");
}

void PngFrameSink::write(int frame, const Picture& picture, bool sixteenBit)
{
    PngCodec::write(m_Pattern.format(frame), picture, sixteenBit);
}

} // namespace lxhost
