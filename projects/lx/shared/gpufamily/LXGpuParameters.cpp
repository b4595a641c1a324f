/*
 * Reads typed values from the parameter set the owner currently holds, turning to the caller's
 * fallback when there is no set.
 */
#include "LXGpuParameters.h"

#include "helpers/NumberConversions.h"

namespace allplugins {

float LXGpuParameters::parameterFloat(const std::wstring& key, float fallback) const
{
    return m_Set ? m_Set->getFloat(key, fallback) : fallback;
}

float LXGpuParameters::parameterWithin(const std::wstring& key, float minimum, float maximum, float fallback) const
{
    // A missing key gives the fallback exactly as passed, without holding it to the range, so a
    // caller may choose one outside minimum to maximum.
    if (!m_Set || !m_Set->hasParameter(key))
        return fallback;
    return heldWithin(m_Set->getFloat(key, fallback), minimum, maximum, fallback);
}

bool LXGpuParameters::parameterBool(const std::wstring& key, bool fallback) const
{
    return m_Set ? m_Set->getBool(key, fallback) : fallback;
}

torvane::cColour LXGpuParameters::parameterColour(const std::wstring& key, const torvane::cColour& fallback) const
{
    return m_Set ? m_Set->getColour(key, fallback) : fallback;
}

} // namespace allplugins
