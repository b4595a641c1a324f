#pragma once
// The reads of a render call's parameter set that the GPU family's render class (for the
// call's settings and a member's choice of shader) and its renderer (for the uniforms) both
// make, written once: each answers the fallback when the call has no parameter set. The
// object reads the parameter set its owner holds at the time of the read.
#include <string>

#include "torvane/cColour.h"
#include "torvane/cPtr.h"
#include "tplugin/iParameterSet.h"

namespace allplugins {

class LXGpuParameters {
public:
    // parameters: the owner's member, which outlives this part of the owner.
    explicit LXGpuParameters(const torvane::cPtr<tplugin::iParameterSet>& parameters) : m_Set(parameters) {}
    LXGpuParameters(const LXGpuParameters&) = delete;
    LXGpuParameters& operator=(const LXGpuParameters&) = delete;

    float parameterFloat(const std::wstring& key, float fallback) const;
    // A stored value held within its slider's range (see heldWithin); the fallback when
    // the call has no such parameter or it is not a number.
    float parameterWithin(const std::wstring& key, float minimum, float maximum, float fallback) const;
    bool parameterBool(const std::wstring& key, bool fallback) const;
    torvane::cColour parameterColour(const std::wstring& key, const torvane::cColour& fallback) const;

private:
    const torvane::cPtr<tplugin::iParameterSet>& m_Set;
};

} // namespace allplugins
