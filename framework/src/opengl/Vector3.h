#pragma once
// A direction or position in the OpenGL drawing space.
namespace allplugins {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3() = default;
    Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    float dot(const Vector3& other) const;
    Vector3 cross(const Vector3& other) const;
    float length() const;
    // Scales to unit length unless the length is at most 1e-8; returns the length.
    float normalise();
    // Rotates about the axis through the origin (Rodrigues); an axis of length at most
    // 1e-8 leaves the vector as it is.
    void rotateAboutAxis(float degrees, const Vector3& axis);
};

} // namespace allplugins
