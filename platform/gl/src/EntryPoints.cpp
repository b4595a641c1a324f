#include "lxgl/EntryPoints.h"

#include <atomic>
#include <mutex>

#include <GL/glew.h>

namespace lxgl {

namespace {
std::mutex loaderMutex;
std::atomic<tEntryPointLoader> installedLoader{nullptr};

bool shaderFunctionsPresent()
{
    return glCreateProgram && glCreateShader && glShaderSource && glCompileShader && glAttachShader && glLinkProgram &&
           glUseProgram && glGetShaderiv && glGetShaderInfoLog && glGetProgramiv && glGetProgramInfoLog &&
           glGetUniformLocationARB && glUniform1f && glUniform1i && glUniform4fv;
}

bool loadWithGlew()
{
    const GLenum result = glewInit();
    return glewAnswerIsUsable(result, shaderFunctionsPresent());
}
} // namespace

bool glewAnswerIsUsable(unsigned glewResult, bool functionsPresent)
{
    // Without the shader functions nothing could be called, whatever GLEW answered.
    return (glewResult == GLEW_OK || glewResult == GLEW_ERROR_NO_GLX_DISPLAY) && functionsPresent;
}

bool loadEntryPoints()
{
    std::lock_guard<std::mutex> lock(loaderMutex);
    tEntryPointLoader loader = installedLoader.load();
    if (loader)
        return loader();
    // The loader's pointers lead to dispatch entries that serve every context of the
    // process, so one successful load serves all later contexts (it costs about 2 ms at
    // each render call otherwise). A failed load is tried again with the next context.
    static bool loaded = false;
    if (!loaded)
        loaded = loadWithGlew();
    return loaded;
}

void setEntryPointLoader(tEntryPointLoader loader) { installedLoader.store(loader); }

} // namespace lxgl
