#pragma once
// A pixel operation that rewrites one region of a frame buffer at a time. One object
// may be applied to several regions on several threads at once: apply never changes it.
#include "image/EffectRegion.h"

namespace allplugins {

class ImageEffect {
public:
    ImageEffect() = default;
    virtual ~ImageEffect() = default;

    // Which pixel bytes an operation may write: 0 blue, 1 green, 2 red, 3 alpha in
    // 32-bit buffers. All on for a new operation.
    virtual void setChannels(bool c0, bool c1, bool c2, bool c3)
    {
        m_Channels[0] = c0;
        m_Channels[1] = c1;
        m_Channels[2] = c2;
        m_Channels[3] = c3;
    }
    bool channelEnabled(int byte) const { return m_Channels[byte]; }

    virtual void apply(EffectRegion& region) = 0;

protected:
    bool m_Channels[4] = {true, true, true, true};
};

} // namespace allplugins
