#pragma once
// A scene node: places its children with its own position and rotation. Each view starts
// from the identity, so views do not compose.
#include <vector>

#include "opengl/LXBaseGLOutput.h"

namespace allplugins {

class LXView : public LXBaseGLOutput {
public:
    float x = 0.0f, y = 0.0f, z = -1.0f;
    float rotationX = 0.0f, rotationY = 0.0f, rotationZ = 0.0f;

    // Children are not owned; they must outlive their use here.
    void addChild(LXBaseGLOutput* child) { m_Children.push_back(child); }
    const std::vector<LXBaseGLOutput*>& children() const { return m_Children; }

    void output(bool texCoords) override;

private:
    std::vector<LXBaseGLOutput*> m_Children;
};

} // namespace allplugins
