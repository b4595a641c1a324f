#pragma once
// Where the drawables send their immediate-mode calls. On a render thread that is the
// current OpenGL context; a test (or a tool) can put a sink of its own in place for the
// thread with ScopedGLSink and receive the same calls without any GL.
namespace allplugins {

class LXGLSink {
public:
    virtual ~LXGLSink() = default;
    virtual void beginPolygon() = 0;
    virtual void endPolygon() = 0;
    virtual void texCoord(double u, double v) = 0;
    virtual void colour(float r, float g, float b, float a) = 0;
    virtual void vertex(float x, float y, float z) = 0;
    // Matrix stack of the model-view transform.
    virtual void selectModelView() = 0;
    virtual void pushMatrix() = 0;
    virtual void popMatrix() = 0;
    virtual void loadIdentity() = 0;
    virtual void translate(float x, float y, float z) = 0;
    virtual void rotate(float degrees, float x, float y, float z) = 0;
};

// The sink of the calling thread: immediate-mode OpenGL unless a ScopedGLSink is active.
LXGLSink& currentGLSink();

// Routes the calling thread's drawable output to another sink for the scope's lifetime.
class ScopedGLSink {
public:
    explicit ScopedGLSink(LXGLSink& sink);
    ~ScopedGLSink();
    ScopedGLSink(const ScopedGLSink&) = delete;
    ScopedGLSink& operator=(const ScopedGLSink&) = delete;

private:
    LXGLSink* m_Previous;
};

} // namespace allplugins
