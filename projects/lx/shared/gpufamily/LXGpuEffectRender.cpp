/*
 * Prepares each render call: it installs the family renderer, registers both shader texts and
 * makes the call's choices. All of this comes before the base's onRender, because that runs the
 * pipeline on what has been set.
 */
#include "LXGpuEffectRender.h"

#include "GpuFamilyKeys.h"
#include "GpuFamilyShaders.h"
#include "LXGpuRenderer.h"
#include "helpers/NumberConversions.h"

namespace allplugins {

// LXBasePluginRender is listed first among the bases, so it is already constructed when the
// reference to m_Parameters is bound.
LXGpuEffectRender::LXGpuEffectRender() : LXGpuParameters(m_Parameters) {}
LXGpuEffectRender::~LXGpuEffectRender() = default;

const char* LXGpuEffectRender::vertexShaderText() const { return kGpuFamilyVertexShader; }

void LXGpuEffectRender::onRender(int frame, int lastFrame, int third)
{
    useRenderer<LXGpuRenderer>(*this, runsPass2D());
    addShader(L"my_vertex_shader", vertexShaderText(), false);
    addShader(L"my_fragment_shader", fragmentShaderText(), true);
    chooseCallSettings();
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

void LXGpuEffectRender::chooseCallSettings()
{
    setFpsMeterOn(true);
    applyHostClearing();
}

void LXGpuEffectRender::applyHostClearing()
{
    setClearColour(0, 0, 0, alphaByte(parameterFloat(gpufamily::kBackAlpha, 0.0f)));
    setNoClear(parameterBool(gpufamily::kSourceOn, true));
}

} // namespace allplugins
