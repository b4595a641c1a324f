#pragma once
// One vertex: position, texture coordinate and colour.
#include "opengl/LXBaseGLOutput.h"
#include "opengl/Vector3.h"

namespace allplugins {

class LXPoint : public LXBaseGLOutput {
public:
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float u = 0.0f, v = 0.0f;
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    LXPoint() = default;
    LXPoint(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    // The texture coordinate (when asked for), then the colour, then the vertex.
    void output(bool texCoords) override;

    void setTexCoord(float u_, float v_)
    {
        u = u_;
        v = v_;
    }
    void setColour(float r_, float g_, float b_, float a_)
    {
        r = r_;
        g = g_;
        b = b_;
        a = a_;
    }
    void setPosition(float x_, float y_, float z_)
    {
        x = x_;
        y = y_;
        z = z_;
    }
    void translate(float dx, float dy, float dz)
    {
        x += dx;
        y += dy;
        z += dz;
    }

    // Rotates the position about an axis through the origin.
    void rotateAboutAxis(float degrees, const Vector3& axis);
    void rotateX(float degrees) { rotateAboutAxis(degrees, Vector3(1.0f, 0.0f, 0.0f)); }
    void rotateY(float degrees) { rotateAboutAxis(degrees, Vector3(0.0f, 1.0f, 0.0f)); }
    void rotateZ(float degrees) { rotateAboutAxis(degrees, Vector3(0.0f, 0.0f, 1.0f)); }
};

} // namespace allplugins
