#pragma once
// Records what drawables send, in place of OpenGL: polygons with their vertices (each with
// the texture coordinate and colour current when it was sent) and the matrix calls.
#include <string>
#include <vector>

#include "opengl/LXGLSink.h"

namespace lxtest {

struct CapturedVertex {
    float x, y, z;
    double u, v;
    bool hasTexCoord;
    float r, g, b, a;
};

class CaptureSink : public allplugins::LXGLSink {
public:
    std::vector<std::vector<CapturedVertex>> polygons;
    std::vector<std::string> calls; // matrix calls and polygon brackets, in order

    void beginPolygon() override
    {
        polygons.emplace_back();
        calls.push_back("begin");
    }
    void endPolygon() override { calls.push_back("end"); }
    void texCoord(double u, double v) override
    {
        m_U = u;
        m_V = v;
        m_HasTexCoord = true;
    }
    void colour(float r, float g, float b, float a) override
    {
        m_Colour[0] = r;
        m_Colour[1] = g;
        m_Colour[2] = b;
        m_Colour[3] = a;
    }
    void vertex(float x, float y, float z) override
    {
        polygons.back().push_back(
            {x, y, z, m_U, m_V, m_HasTexCoord, m_Colour[0], m_Colour[1], m_Colour[2], m_Colour[3]});
        m_HasTexCoord = false;
    }
    void selectModelView() override { calls.push_back("modelview"); }
    void pushMatrix() override { calls.push_back("push"); }
    void popMatrix() override { calls.push_back("pop"); }
    void loadIdentity() override { calls.push_back("identity"); }
    void translate(float x, float y, float z) override
    {
        calls.push_back("translate " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
    }
    void rotate(float degrees, float x, float y, float z) override
    {
        calls.push_back("rotate " + std::to_string(degrees) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(z));
    }

private:
    double m_U = 0.0, m_V = 0.0;
    bool m_HasTexCoord = false;
    float m_Colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace lxtest
