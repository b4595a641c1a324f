#include "LXGpuEffectRender.h"

#include <memory>

#include "GpuFamilyKeys.h"
#include "GpuFamilyShaders.h"
#include "LXGpuRenderer.h"
#include "helpers/NumberConversions.h"

namespace allplugins {

LXGpuEffectRender::LXGpuEffectRender() = default;
LXGpuEffectRender::~LXGpuEffectRender() = default;

const char* LXGpuEffectRender::vertexShaderText() const { return kGpuFamilyVertexShader; }

void LXGpuEffectRender::onRender(int frame, int lastFrame, int third)
{
    m_Renderer = std::make_unique<LXGpuRenderer>(*this, runsPass2D());
    m_Renderer->setOwner(this);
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

float LXGpuEffectRender::parameterFloat(const std::wstring& key, float fallback) const
{
    return m_Parameters ? m_Parameters->getFloat(key, fallback) : fallback;
}

bool LXGpuEffectRender::parameterBool(const std::wstring& key, bool fallback) const
{
    return m_Parameters ? m_Parameters->getBool(key, fallback) : fallback;
}

float LXGpuEffectRender::parameterWithin(const std::wstring& key, float minimum, float maximum, float fallback) const
{
    return parameterWithin(m_Parameters.get(), key, minimum, maximum, fallback);
}

float LXGpuEffectRender::parameterWithin(tplugin::iParameterSet* parameters, const std::wstring& key,
                                         float minimum, float maximum, float fallback)
{
    if (!parameters || !parameters->hasParameter(key))
        return fallback;
    return heldWithin(parameters->getFloat(key, fallback), minimum, maximum, fallback);
}

} // namespace allplugins
