#pragma once
// The two format informations a burn-in reads for one frame: the render result's (the frame's source and
// destination time codes, the 1000/1001 flag) and the main input's (size, rate, start, name, scan). Either is
// null when the host gives none.
#include "torvane/cPtr.h"
#include "tplugin/iFormatInfo.h"

namespace allplugins {

class OpenglRenderer;

struct FrameInfos {
    torvane::cPtr<tplugin::iFormatInfo> result;
    torvane::cPtr<tplugin::iFormatInfo> input;
};

// Through the renderer's owning render object; both null without an owner.
FrameInfos frameInfos(const OpenglRenderer& renderer);

} // namespace allplugins
