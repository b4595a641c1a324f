#pragma once
// The process's surfaceless EGL display with the OpenGL API bound, made on first use
// (safely against concurrent first calls) and kept until the process ends.
#include "lxgl/Export.h"
#include "lxgl/GLFailure.h"

namespace lxgl {

// The display as an opaque handle (an EGLDisplay), or null when the system offers no
// surfaceless display; then failure (when given) receives the EGL call that failed and its
// error code. A failure is remembered: later calls answer the same without retrying.
LXGL_API void* processDisplay(GLFailure* failure = nullptr);

} // namespace lxgl
