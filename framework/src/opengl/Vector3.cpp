/*
 * Provides the vector arithmetic behind point rotation, which normalises a copy of the axis and
 * combines its cross and dot products with the vector.
 */
#include "opengl/Vector3.h"

#include <cmath>
#include <numbers>

namespace allplugins {

namespace {
constexpr float kTinyLength = 1e-8f;
}

float Vector3::dot(const Vector3& o) const { return x * o.x + y * o.y + z * o.z; }

Vector3 Vector3::cross(const Vector3& o) const
{
    return Vector3(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
}

float Vector3::length() const { return std::sqrt(dot(*this)); }

float Vector3::normalise()
{
    const float len = length();
    if (len > kTinyLength) {
        x /= len;
        y /= len;
        z /= len;
    }
    return len;
}

void Vector3::rotateAboutAxis(float degrees, const Vector3& axis)
{
    Vector3 k = axis;
    // The returned length is the one before scaling, so it reveals an axis too short to have a
    // direction.
    if (k.normalise() <= kTinyLength)
        return;
    const double theta = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const Vector3 kxv = k.cross(*this);
    const double kv = k.dot(*this);
    // The products above were taken from the old vector, so overwriting x here does not disturb y
    // and z. Turning (1, 0, 0) by 90 degrees about z gives (0, 1, 0).
    x = static_cast<float>(x * c + kxv.x * s + k.x * kv * (1.0 - c));
    y = static_cast<float>(y * c + kxv.y * s + k.y * kv * (1.0 - c));
    z = static_cast<float>(z * c + kxv.z * s + k.z * kv * (1.0 - c));
}

} // namespace allplugins
