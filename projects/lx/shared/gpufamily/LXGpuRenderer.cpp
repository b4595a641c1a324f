#include "LXGpuRenderer.h"

#include <GL/glew.h>

#include <memory>

#include "LXGpuEffectRender.h"
#include "opengl/FloatPassTarget.h"
#include "opengl/LXOpenGL.h"
#include "opengl/LXRect.h"
#include "opengl/ShaderSource.h"

namespace allplugins {

namespace {
// The frame and clip pictures are all bound on unit 0 in turn; the first pass's picture
// has a unit of its own.
constexpr int kFirstPassUnit = 1;
} // namespace

LXGpuRenderer::LXGpuRenderer(const LXGpuEffectRender& effect, bool withPass2D)
    : LXGpuParameters(m_Parameters), m_Effect(effect)
{
    setUseGL(true);
    setUse2D(withPass2D);
    setWireframe(false);
    // One quad over the whole frame (and, for a first pass, one into its own picture):
    // nothing is drawn twice, so the depth test has nothing to decide. Without the buffer
    // llvmpipe draws a 1080p frame in about half the time (no depth read, test and write for
    // every pixel, no depth clear), and 8 MB less is allocated and faulted in with the context.
    setUseDepthBuffer(false);
}

void LXGpuRenderer::doOpenglDrawing()
{
    beginFamilyDraw();
    const char* firstPass = m_Effect.firstPassShaderText();
    if (!firstPass || !m_Context) {
        m_Effect.setEffectUniforms(*this);
        drawFullFrame();
        return;
    }
    FloatPassTarget target(static_cast<int>(m_Width), static_cast<int>(m_Height), m_Context->textureStore());
    if (drawFirstPass(firstPass, target)) {
        target.bindAsTexture(kFirstPassUnit);
        setUniformInt("firstPass", kFirstPassUnit);
    }
    m_Effect.setEffectUniforms(*this);
    drawFullFrame();
}

bool LXGpuRenderer::drawFirstPass(const char* shaderText, FloatPassTarget& target)
{
    if (!target.ok())
        return false;
    const unsigned memberProgram = m_Context->getProgram();
    ShaderList shaders;
    shaders.push_back(std::make_unique<ShaderSource>(L"first_pass_vertex_shader", m_Effect.vertexShaderText(), 0));
    shaders.push_back(std::make_unique<ShaderSource>(L"first_pass_fragment_shader", shaderText, 1));
    const bool linked = m_Context->linkProgram(shaders) != 0;
    if (linked) {
        m_Effect.setEffectUniforms(*this);
        drawFullFrame();
    }
    target.finish();
    m_Context->useProgram(memberProgram);
    return linked;
}

void LXGpuRenderer::beginFamilyDraw()
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat lightPosition[4] = {1.0f, 0.5f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    addClipTexture(false, 0);
    enableTexture(0);
    if (m_Effect.readsFrameAtOwnPixel())
        setTextureFilterNearest();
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

} // namespace allplugins
