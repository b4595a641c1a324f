/*
 * Turns an OpenGL error code into a log line and a yes-or-no answer; checkGlError passes on a
 * single glGetError result, so further pending errors wait for later calls.
 */
#include "opengl/GLErrors.h"

#include <GL/glew.h>

#include "logging/LXLog.h"

namespace allplugins {

bool reportGlError(unsigned code)
{
    switch (code) {
    case GL_NO_ERROR: return true;
    case GL_INVALID_ENUM: logInfo(L"GLError GL_INVALID_ENUM"); break;
    case GL_INVALID_VALUE: logInfo(L"GLError GL_INVALID_VALUE"); break;
    case GL_INVALID_OPERATION: logInfo(L"GLError GL_INVALID_OPERATION"); break;
    case GL_STACK_OVERFLOW: logInfo(L"GLError GL_STACK_OVERFLOW"); break;
    case GL_STACK_UNDERFLOW: logInfo(L"GLError GL_STACK_UNDERFLOW"); break;
    case GL_OUT_OF_MEMORY: logInfo(L"GLError GL_OUT_OF_MEMORY"); break;
    // The code is printed in decimal: 0x0506 ends the line with 1286.
    default: logInfo(L"GLError unkown error %d", static_cast<int>(code)); break;
    }
    return false;
}

bool checkGlError() { return reportGlError(glGetError()); }

} // namespace allplugins
