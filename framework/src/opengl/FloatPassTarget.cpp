/*
 * Lends a first pass a float texture to draw into, which a second pass then reads. The constructor
 * redirects the draw framebuffer, finish puts the former one back, and bindAsTexture offers the
 * picture on a unit. The destructor still needs the context current and the store alive, since it
 * deletes GL names and may hand the texture back.
 */
#include "opengl/FloatPassTarget.h"

#include <GL/glew.h>

#include "logging/LXLog.h"
#include "lxgl/TextureStore.h"

namespace allplugins {

FloatPassTarget::FloatPassTarget(int width, int height, lxgl::TextureStore* store)
    : m_Width(width), m_Height(height), m_Store(store)
{
    // A zero or negative size leaves both GL names at 0, so ok() is false and the destructor makes
    // no GL call.
    if (width <= 0 || height <= 0)
        return;
    // The texture is set up on the active unit, where the frame is bound: that binding comes back.
    GLint frameTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &frameTexture);
    m_Texture = m_Store ? m_Store->take(width, height, GL_RGBA32F) : 0;
    if (!m_Texture) {
        glGenTextures(1, &m_Texture);
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, height, 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    // One level: the second pass samples at the frame's own scale.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(frameTexture));

    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_PreviousFramebuffer);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    // Set before the check, because finish() returns early without it and the failure branch would
    // leave the incomplete framebuffer bound.
    m_Drawing = true;
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logInfo(L"a float picture of %dx%d could not be drawn in", width, height);
        finish();
        glDeleteFramebuffers(1, &m_Framebuffer);
        m_Framebuffer = 0;
    }
}

FloatPassTarget::~FloatPassTarget()
{
    // Comes before the deletion: deleting the bound draw framebuffer would make GL fall back to
    // framebuffer 0, not to the previous one.
    finish();
    const bool drawnIn = m_Framebuffer != 0;
    if (m_Framebuffer)
        glDeleteFramebuffers(1, &m_Framebuffer);
    if (!m_Texture)
        return;
    // A texture left bound would stay in use after the call; the kept one must be free.
    if (m_BoundUnit >= 0) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + m_BoundUnit));
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
    }
    // A texture whose framebuffer was incomplete is deleted even when there is a store.
    if (m_Store && drawnIn)
        m_Store->keep(m_Texture, m_Width, m_Height, GL_RGBA32F);
    else
        glDeleteTextures(1, &m_Texture);
}

void FloatPassTarget::finish()
{
    if (!m_Drawing)
        return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(m_PreviousFramebuffer));
    m_Drawing = false;
}

void FloatPassTarget::bindAsTexture(int unit)
{
    m_BoundUnit = unit;
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace allplugins
