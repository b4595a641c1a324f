#include "lxgl/EglDisplay.h"

#include <mutex>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace lxgl {

namespace {
struct DisplayState {
    EGLDisplay display = EGL_NO_DISPLAY;
    int error = EGL_SUCCESS;
};

DisplayState makeDisplay()
{
    DisplayState state;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        state.error = eglGetError();
        if (state.error == EGL_SUCCESS)
            state.error = EGL_NOT_INITIALIZED;
        return state;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        state.error = eglGetError();
        return state;
    }
    state.display = display;
    return state;
}
} // namespace

void* processDisplay(int* eglError)
{
    // Made once and never terminated: contexts of any thread may still use it while the
    // process ends, and the driver releases everything with the process.
    static std::once_flag once;
    static DisplayState state;
    std::call_once(once, [] { state = makeDisplay(); });
    if (eglError)
        *eglError = state.error;
    return state.display;
}

} // namespace lxgl
