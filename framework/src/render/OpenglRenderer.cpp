/*
 * Holds what a renderer needs for one frame and wraps the OpenGL and 2-D calls its drawing uses.
 * The render object first hands over parameters, frame, size and shared data, then the OpenGL
 * output if a pass needs one, and after that runs the drawing. Clip textures and the input's
 * aspect are asked of the owner, textures and uniforms of the OpenGL output.
 */
#include "render/OpenglRenderer.h"

#include <GL/glew.h>

#include "logging/LXLog.h"
#include "lx2d/Geometry.h"
#include "lx2d/Graphics.h"
#include "opengl/LXOpenGL.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

OpenglRenderer::~OpenglRenderer() = default;

void OpenglRenderer::setContext(LXOpenGL* context) { m_Context = context; }
void OpenglRenderer::setOwner(LXBasePluginRender* owner) { m_Owner = owner; }
void OpenglRenderer::doOpenglDrawing() {}
void OpenglRenderer::render2D(lx2d::Graphics*) {}

void OpenglRenderer::setSize(int width, int height)
{
    m_Width = static_cast<float>(width);
    m_Height = static_cast<float>(height);
}

void OpenglRenderer::setPitch(int pitch) { m_Pitch = static_cast<float>(pitch); }

void OpenglRenderer::setFrame(int frame, int lastFrame)
{
    m_Frame = frame;
    m_LastFrame = lastFrame;
}

void OpenglRenderer::setParameters(cPtr<tplugin::iParameterSet> parameters) { m_Parameters = std::move(parameters); }

void OpenglRenderer::setSharedData(LXSharedData* sharedData) { m_SharedData = sharedData; }

bool OpenglRenderer::addClipTexture(bool flag, int texIndex)
{
    return m_Owner ? m_Owner->addClipTexture(flag, texIndex) : false;
}

// Needs the OpenGL output that prepareOpengl passes in through setContext, so it belongs in the
// OpenGL drawing and not in render2D.
bool OpenglRenderer::enableTexture(int texIndex)
{
    if (texIndex < 0 || texIndex >= LXOpenGL::kTextureSlots) {
        logDebug(L"texIndex must be between %d - %d", 0, LXOpenGL::kTextureSlots - 1);
        return false;
    }
    return m_Context->texture(texIndex).enable(true);
}

void OpenglRenderer::disableTexture() { m_Context->texture(0).enable(false); }

// This and the wrap and filter setters below change the 2-D texture bound at the time of the call,
// so the texture has to be bound first.
void OpenglRenderer::setTextureWrapRepeat()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void OpenglRenderer::setTextureWrapClamp()
{
    // Plain clamping blends the texture border into the edge pixels; edge texels are meant.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void OpenglRenderer::setTextureFilterNearest()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void OpenglRenderer::texCoord2d(float u, float v) { glTexCoord2d(u, v); }

void OpenglRenderer::colour4f(float red, float green, float blue, float alpha) { glColor4f(red, green, blue, alpha); }

namespace {
// The uniform's location in the surface's program, or -1 when there is nothing to set.
GLint uniformLocation(const LXOpenGL* context, const char* name)
{
    // The entry points are checked before the program is queried, because calling one that is not
    // loaded would jump through a null pointer. OpenGL also answers -1 for a name the program does
    // not use, so the setters skip that case silently too.
    if (!context || !context->entryPointsLoaded() || !context->getProgram() || !name)
        return -1;
    return glGetUniformLocationARB(context->getProgram(), name);
}
} // namespace

void OpenglRenderer::setUniformFloat(const char* name, float value)
{
    const GLint location = uniformLocation(m_Context, name);
    // glUniform calls write to the program in use, so the location is only right while the
    // output's program is the active one.
    if (location != -1)
        glUniform1f(location, value);
}

void OpenglRenderer::setUniformInt(const char* name, int value)
{
    const GLint location = uniformLocation(m_Context, name);
    if (location != -1)
        glUniform1i(location, value);
}

void OpenglRenderer::setUniformVec4(const char* name, float v0, float v1, float v2, float v3)
{
    const GLint location = uniformLocation(m_Context, name);
    if (location != -1) {
        const GLfloat values[4] = {v0, v1, v2, v3};
        glUniform4fv(location, 1, values);
    }
}

lx2d::PointF OpenglRenderer::toDrawPoint(const lx2d::PointF& point) const
{
    return lx2d::PointF(toDrawX(point.X), toDrawY(point.Y));
}

// Only the corner is mapped; width and height pass through unchanged.
lx2d::RectF OpenglRenderer::toDrawRect(const lx2d::RectF& rect) const
{
    return lx2d::RectF(toDrawX(rect.X), toDrawY(rect.Y), rect.Width, rect.Height);
}

// Both values are set to 1 before anything can fail, so a caller that ignores the result works
// with a square aspect.
bool OpenglRenderer::getAspectPair(int& first, int& second)
{
    first = second = 1;
    if (!m_Owner)
        return false;
    cPtr<tplugin::iSource> input = m_Owner->getMainInput();
    cPtr<tplugin::iFormatInfo> info = input ? input->getInfo() : cPtr<tplugin::iFormatInfo>();
    if (!info)
        return false;
    info->getAspect(first, second);
    return true;
}

float OpenglRenderer::getInputAspect()
{
    int first = 1, second = 1;
    getAspectPair(first, second);
    // A pair whose second value is 0 or below is no ratio (a drawing scaled by it would
    // have no size, or NaN vertices, or be turned over); it counts as square.
    return second > 0 ? static_cast<float>(first) / static_cast<float>(second) : 1.0f;
}

// Relies on setSize having run. With a height of 540, a reference of 1080 and the pair 4 and 3,
// m_ScaleY is 0.5 and m_ScaleX is 0.5 * 3 / 4 = 0.375. An equal or unusable pair, or a reference
// of 0, leaves both factors and the graphics as they were.
void OpenglRenderer::applyAspectScale(lx2d::Graphics* graphics, float referenceHeight)
{
    int first = 1, second = 1;
    getAspectPair(first, second);
    if (first <= 0 || second <= 0 || first == second || referenceHeight == 0.0f)
        return;
    m_ScaleY = m_Height / referenceHeight;
    m_ScaleX = m_ScaleY * static_cast<float>(second) / static_cast<float>(first);
    // Prepending makes the scale act on coordinates before the transform already set, so earlier
    // offsets are not scaled.
    if (graphics)
        graphics->ScaleTransform(m_ScaleX, m_ScaleY, lx2d::MatrixOrderPrepend);
}

} // namespace allplugins
