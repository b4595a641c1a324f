#include "LXGpuRenderer.h"

#include <GL/glew.h>

#include "LXGpuEffectRender.h"
#include "helpers/NumberConversions.h"
#include "opengl/LXRect.h"

namespace allplugins {

LXGpuRenderer::LXGpuRenderer(const LXGpuEffectRender& effect, bool withPass2D) : m_Effect(effect)
{
    setUseGL(true);
    setUse2D(withPass2D);
    setWireframe(false);
}

void LXGpuRenderer::doOpenglDrawing()
{
    beginFamilyDraw();
    m_Effect.setEffectUniforms(*this);
    drawFullFrame();
}

void LXGpuRenderer::beginFamilyDraw()
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat lightPosition[4] = {1.0f, 0.5f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    addClipTexture(false, 0);
    enableTexture(0);
}

void LXGpuRenderer::drawFullFrame()
{
    LXRect frame;
    frame.setPosition(0.0f, 0.0f, 0.0f);
    frame.setSize(m_Width, m_Height);
    frame.setAllTextureMargins(0.0f);
    frame.setColour(1.0f, 1.0f, 1.0f, 1.0f);
    frame.setAllRadii(0.0f);
    frame.setCornerYFactor(1.0f);
    frame.setSegments(7);
    frame.setBands(0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.999f, 0.999f, 0.999f, 0.999f);
    frame.setFlags(false, false, false);
    frame.setTexCoordsOn(true);
    frame.output(true);
}

void LXGpuRenderer::setFrameSizeUniforms()
{
    setUniformFloat("_width", m_Width);
    setUniformFloat("_height", m_Height);
}

float LXGpuRenderer::parameterFloat(const std::wstring& key, float fallback) const
{
    return m_Parameters ? m_Parameters->getFloat(key, fallback) : fallback;
}

float LXGpuRenderer::parameterWithin(const std::wstring& key, float minimum, float maximum, float fallback) const
{
    if (!m_Parameters || !m_Parameters->hasParameter(key))
        return fallback;
    return heldWithin(m_Parameters->getFloat(key, fallback), minimum, maximum, fallback);
}

bool LXGpuRenderer::parameterBool(const std::wstring& key, bool fallback) const
{
    return m_Parameters ? m_Parameters->getBool(key, fallback) : fallback;
}

torvane::cColour LXGpuRenderer::parameterColour(const std::wstring& key, const torvane::cColour& fallback) const
{
    return m_Parameters ? m_Parameters->getColour(key, fallback) : fallback;
}

} // namespace allplugins
