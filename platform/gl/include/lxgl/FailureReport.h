#pragma once
// A render call that cannot draw its frame with OpenGL (no context, no framebuffer, no
// shader functions, a read-back refused) still returns a frame: the picture it was given,
// or a blank one. The host is told, so that it can end the render rather than take that
// frame for a drawn one. The host executable may define
//   extern "C" void lxglFailureHandler(const char* what);
// which then receives, on the render thread, what failed: the call and its error code
// ("eglInitialize failed with EGL_NOT_INITIALIZED (0x3001)"). Without one nothing happens.
#include "lxgl/Export.h"
#include "lxgl/GLFailure.h"

namespace lxgl {

// Tells the host that this render call could not draw with OpenGL, and why. A failure
// without a call named is told as a context that could not be made current.
LXGL_API void reportRenderFailure(const GLFailure& failure);

} // namespace lxgl
