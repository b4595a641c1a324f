#pragma once
// Loading the OpenGL 2.0 shader entry points through GLEW for the current context.
#include "lxgl/Export.h"

namespace lxgl {

// Makes the shader entry points usable for the context current on this thread, through
// GLEW; true when they can be used. GLEW's pointers are process-wide and lead to dispatch
// entries valid for every context, so after the first success later calls answer at once.
// Calls are serialised across the process.
LXGL_API bool loadEntryPoints();

// GLEW as built for GLX answers GLEW_ERROR_NO_GLX_DISPLAY on an EGL context after it
// has loaded every entry point. That answer and GLEW_OK are successes when the GL 2.0
// shader functions are there; anything else is a failure.
LXGL_API bool glewAnswerIsUsable(unsigned glewResult, bool shaderFunctionsPresent);

// Tests put a loader of their own in place (to reach the failure path); null puts the
// GLEW loader back.
using tEntryPointLoader = bool (*)();
LXGL_API void setEntryPointLoader(tEntryPointLoader loader);

} // namespace lxgl
