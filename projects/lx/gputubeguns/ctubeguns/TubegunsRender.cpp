#include "TubegunsRender.h"

#include "TubegunsRenderer.h"
#include "TubegunsShaders.h"

namespace allplugins {

std::unique_ptr<OpenglRenderer> cTubegunsRender::createRenderer() { return std::make_unique<MyRenderer>(); }

const char* cTubegunsRender::vertexShaderText() const { return kTubegunsVertexShader; }

const char* cTubegunsRender::fragmentShaderText() const { return kTubegunsFragmentShader; }

void cTubegunsRender::chooseCallSettings()
{
    // The meter stays off. Unlike the rest of the family, a host without "SourceON" gets a
    // cleared output: the shader writes alpha 1 everywhere, so its picture covers it all.
    setClearColour(0, 0, 0, static_cast<int>(parameterFloat(L"BackAlpha", 0.0f)));
    setNoClear(parameterBool(L"SourceON", false));
}

} // namespace allplugins
