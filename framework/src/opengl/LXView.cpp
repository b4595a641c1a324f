/*
 * Draws the children under this view's own model-view matrix. The push and pop keep the identity
 * reset from reaching the matrix the caller had set.
 */
#include "opengl/LXView.h"

#include "opengl/LXGLSink.h"

namespace allplugins {

void LXView::output(bool texCoords)
{
    LXGLSink& sink = currentGLSink();
    sink.selectModelView();
    sink.pushMatrix();
    sink.loadIdentity();
    sink.translate(x, y, z);
    sink.rotate(rotationX, 1.0f, 0.0f, 0.0f);
    sink.rotate(rotationY, 0.0f, 1.0f, 0.0f);
    sink.rotate(rotationZ, 0.0f, 0.0f, 1.0f);
    for (LXBaseGLOutput* child : m_Children)
        child->output(texCoords);
    sink.popMatrix();
}

} // namespace allplugins
