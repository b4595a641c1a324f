#pragma once
// Where rendered frames go.
#include "lxhost/Picture.h"

namespace lxhost {

class FrameSink {
public:
    virtual ~FrameSink() = default;
    // Throws HostError when the frame cannot be written.
    virtual void write(int frame, const Picture& picture, bool sixteenBit) = 0;
};

} // namespace lxhost
