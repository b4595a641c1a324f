/*
 * Passes the drawables' immediate-mode calls to OpenGL unless the calling thread has another sink
 * in place. A null thread-local pointer selects the shared OpenGL sink. ScopedGLSink saves and
 * replaces that pointer, so scopes can nest but must end in reverse order, on the thread that
 * opened them.
 */
#include "opengl/LXGLSink.h"

#include <GL/glew.h>

namespace allplugins {

namespace {
class ImmediateModeSink final : public LXGLSink {
public:
    void beginPolygon() override { glBegin(GL_POLYGON); }
    void endPolygon() override { glEnd(); }
    void texCoord(double u, double v) override { glTexCoord2d(u, v); }
    void colour(float r, float g, float b, float a) override { glColor4f(r, g, b, a); }
    void vertex(float x, float y, float z) override { glVertex3f(x, y, z); }
    void selectModelView() override { glMatrixMode(GL_MODELVIEW); }
    void pushMatrix() override { glPushMatrix(); }
    void popMatrix() override { glPopMatrix(); }
    void loadIdentity() override { glLoadIdentity(); }
    void translate(float x, float y, float z) override { glTranslatef(x, y, z); }
    void rotate(float degrees, float x, float y, float z) override { glRotatef(degrees, x, y, z); }
};

// Has no data of its own, so threads can share it; its calls reach whichever context is current on
// the caller's thread.
ImmediateModeSink immediateModeSink;
thread_local LXGLSink* threadSink = nullptr;
} // namespace

LXGLSink& currentGLSink() { return threadSink ? *threadSink : immediateModeSink; }

ScopedGLSink::ScopedGLSink(LXGLSink& sink) : m_Previous(threadSink) { threadSink = &sink; }

ScopedGLSink::~ScopedGLSink() { threadSink = m_Previous; }

} // namespace allplugins
