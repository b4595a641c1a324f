#pragma once
// Key frames of a float parameter: linear between keys, held flat before the first and
// after the last.
#include <map>

namespace lxhost {

class FloatCurve {
public:
    void setKey(double frame, float value) { m_Keys[frame] = value; }
    bool empty() const { return m_Keys.empty(); }
    const std::map<double, float>& keys() const { return m_Keys; }
    // Precondition: not empty.
    float valueAt(double frame) const;

private:
    std::map<double, float> m_Keys;
};

} // namespace lxhost
