#include "DeinterlaceChoices.h"

#include "DeinterlaceKeys.h"
#include "image/DeinterlaceEffect.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

int deinterlaceBufferFormat(const std::wstring& itemText)
{
    if (itemText == deinterlace::kFormat16)
        return tplugin::kBufferRGB16;
    if (itemText == deinterlace::kFormat8Alpha)
        return tplugin::kBufferRGBA8;
    if (itemText == deinterlace::kFormat16Alpha)
        return tplugin::kBufferRGBA16;
    return tplugin::kBufferRGB8;
}

DeinterlaceMethod deinterlaceMethod(tplugin::iParameterSet& parameters)
{
    const bool double1 = parameters.getBool(deinterlace::kLineDoubleField1, false);
    const bool double2 = parameters.getBool(deinterlace::kLineDoubleField2, false);
    const bool interpolate1 = parameters.getBool(deinterlace::kInterpolateField1, false);
    const bool interpolate2 = parameters.getBool(deinterlace::kInterpolateField2, false);
    const bool blend = parameters.getBool(deinterlace::kBlendFields, false);

    // The page default, so that the effect never runs without a method.
    DeinterlaceMethod method{Interpolate, true};
    if (double1 || double2)
        method = {LineDouble, double2};
    if (blend)
        method.mode = Blend; // the field flag is not used by Blend
    if (interpolate1 || interpolate2)
        method = {Interpolate, interpolate1};
    return method;
}

} // namespace allplugins
