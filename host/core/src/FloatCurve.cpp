/*
 * Interpolates linearly between keys and holds the end values outside them: keys 10 and 20 with
 * values 0 and 1 give 0.5 at 15. At least one key is required.
 */
#include "lxhost/FloatCurve.h"

namespace lxhost {

float FloatCurve::valueAt(double frame) const
{
    auto after = m_Keys.lower_bound(frame);
    if (after == m_Keys.end())
        return m_Keys.rbegin()->second;
    if (after->first == frame || after == m_Keys.begin())
        return after->second;
    auto before = std::prev(after);
    const double t = (frame - before->first) / (after->first - before->first);
    return static_cast<float>(before->second + (after->second - before->second) * t);
}

} // namespace lxhost
