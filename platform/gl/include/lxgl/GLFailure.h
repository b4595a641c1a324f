#pragma once
// What went wrong when a context was made, made current or given its framebuffer: the call
// that failed and its error code, for the caller's log line.
#include <string>

#include "lxgl/Export.h"

namespace lxgl {

struct GLFailure {
    // The EGL call ("eglInitialize", "eglCreateContext", "eglMakeCurrent", ...) or, for the
    // framebuffer, the GL step that refused; null while nothing failed.
    const char* call = nullptr;
    // An EGL error code (0x3001 to 0x300E) for the EGL calls; a GL error or framebuffer
    // status for the framebuffer.
    int code = 0;

    explicit operator bool() const { return call != nullptr; }
};

// The symbolic name of an EGL error code, GL error code or framebuffer status
// ("EGL_BAD_ACCESS", "GL_OUT_OF_MEMORY", "GL_FRAMEBUFFER_UNSUPPORTED"); "unknown" for any
// other number.
LXGL_API const char* errorCodeName(int code);

// "CALL failed with NAME (0xCODE)", or "CALL failed" for a step without a code; empty when
// nothing failed.
LXGL_API std::string describe(const GLFailure& failure);

} // namespace lxgl
