#pragma once
// Something that can be drawn in the OpenGL drawing space: it sends its vertices in
// immediate mode to the calling thread's sink (currentGLSink).
namespace allplugins {

class LXBaseGLOutput {
public:
    virtual ~LXBaseGLOutput() = default;
    // texCoords: send a texture coordinate with every vertex.
    virtual void output(bool texCoords) = 0;
};

} // namespace allplugins
