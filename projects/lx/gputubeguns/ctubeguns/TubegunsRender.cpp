#include "TubegunsRender.h"

#include "GpuFamilyKeys.h"
#include "TubegunsShaders.h"
#include "helpers/NumberConversions.h"

namespace allplugins {

const char* cTubegunsRender::vertexShaderText() const { return kTubegunsVertexShader; }

const char* cTubegunsRender::fragmentShaderText() const { return kTubegunsFragmentShader; }

void cTubegunsRender::chooseCallSettings()
{
    // The meter stays off. Unlike the rest of the family, a host without "SourceON" gets a
    // cleared output: the shader writes alpha 1 everywhere, so its picture covers it all.
    setClearColour(0, 0, 0, alphaByte(parameterFloat(gpufamily::kBackAlpha, 0.0f)));
    setNoClear(parameterBool(gpufamily::kSourceOn, false));
}

} // namespace allplugins
