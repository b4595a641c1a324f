#pragma once
// The choices an effect makes for one render call before the frame pipeline runs, as one
// record: whether the frame-rate meter runs, whether the output is cleared and to which
// colour, and the buffer format. Its defaults are those every call starts from
// (LXBasePluginRender::startFrame), so a record names only what an effect changes.
#include "tplugin/BufferFormat.h"

namespace allplugins {

struct ClearColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
};

struct RenderCallOptions {
    bool fpsMeter = false;
    ClearColour clearColour{};
    bool noClear = true;
    int bufferFormat = tplugin::kBufferRGBA8;
};

} // namespace allplugins
