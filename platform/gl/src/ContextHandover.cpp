#include "ContextHandover.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace lxgl {

namespace {
int integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Pops a matrix stack down to its bottom entry and makes that the identity.
void resetMatrixStack(GLenum mode, GLenum depthName)
{
    glMatrixMode(mode);
    for (int depth = integer(depthName); depth > 1; --depth)
        glPopMatrix();
    glLoadIdentity();
}
} // namespace

void ContextHandover::save()
{
    // The attribute stacks take the draw and read buffers of the framebuffer bound when they
    // are pushed and give them to the one bound when they are popped: both happen on the
    // context's own framebuffer, and a framebuffer object sets its buffers when it is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    m_AttribDepth = integer(GL_ATTRIB_STACK_DEPTH);
    m_ClientAttribDepth = integer(GL_CLIENT_ATTRIB_STACK_DEPTH);
}

bool ContextHandover::restore()
{
    if (integer(GL_RENDER_MODE) != GL_RENDER)
        glRenderMode(GL_RENDER);

    // Matrices are not attribute state. The texture matrices are one stack per texture
    // coordinate set; the matrix mode and active unit come back with the attributes.
    const int textureUnits = integer(GL_MAX_TEXTURE_COORDS);
    for (int unit = 0; unit < textureUnits; ++unit) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        resetMatrixStack(GL_TEXTURE, GL_TEXTURE_STACK_DEPTH);
    }
    resetMatrixStack(GL_PROJECTION, GL_PROJECTION_STACK_DEPTH);
    resetMatrixStack(GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const int attribDepth = integer(GL_ATTRIB_STACK_DEPTH);
    const int clientAttribDepth = integer(GL_CLIENT_ATTRIB_STACK_DEPTH);
    for (int depth = clientAttribDepth; depth >= m_ClientAttribDepth && depth > 0; --depth)
        glPopClientAttrib();
    for (int depth = attribDepth; depth >= m_AttribDepth && depth > 0; --depth)
        glPopAttrib();

    // Bindings that no attribute group holds.
    glUseProgram(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glBindVertexArray(0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    // A new context has no error pending.
    while (glGetError() != GL_NO_ERROR) {
    }
    return attribDepth >= m_AttribDepth && clientAttribDepth >= m_ClientAttribDepth;
}

} // namespace lxgl
