/*
 * Holds on to 2-D textures that are done with, so that a later request for the same size and
 * internal format can reuse the storage. keep accepts a texture only if its image still matches
 * what the caller states, and take hands it out again with its parameters reset. A name belongs to
 * the store from keep until take returns it or the store deletes it. Both need the context of the
 * textures to be current.
 */
#include "lxgl/TextureStore.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace lxgl {

namespace {
// Asks about the texture bound to the active unit. A level that has no image reports a width of 0,
// which keep uses to detect added levels.
int levelParameter(int level, GLenum name)
{
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, name, &value);
    return value;
}

// Every parameter of the bound 2-D texture back at the value a new texture has.
void resetParameters()
{
    // This filter needs mipmaps, so a texture with level 0 alone cannot be sampled properly until
    // the caller sets another filter, just as with a new one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_R, GL_REPEAT);
    const GLfloat border[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, -1000.0f);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, 1000.0f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, 0.0f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_DEPTH_TEXTURE_MODE, GL_LUMINANCE);
    glTexParameteri(GL_TEXTURE_2D, GL_DEPTH_STENCIL_TEXTURE_MODE, GL_DEPTH_COMPONENT);
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_FALSE);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_PRIORITY, 1.0f);
    const GLint swizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
}
} // namespace

// Returns 0, which is never a texture's name, when nothing matches exactly. On a match the texture
// is left bound and the caller owns it; its pixels are still those of its last use, since only
// parameters are reset.
unsigned TextureStore::take(int width, int height, int internalFormat)
{
    for (auto kept = m_Kept.begin(); kept != m_Kept.end(); ++kept) {
        if (kept->width != width || kept->height != height || kept->internalFormat != internalFormat)
            continue;
        const unsigned name = kept->name;
        m_Kept.erase(kept);
        glBindTexture(GL_TEXTURE_2D, name);
        resetParameters();
        return name;
    }
    return 0;
}

void TextureStore::keep(unsigned name, int width, int height, int internalFormat)
{
    // The level queries work on the bound texture, so the caller's binding is saved here and put
    // back after them.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, name);
    // What the texture holds now, not what it was given: a call may have replaced its image
    // or added levels, which a new texture would not have.
    const bool levelZeroOnly = levelParameter(0, GL_TEXTURE_WIDTH) == width &&
                               levelParameter(0, GL_TEXTURE_HEIGHT) == height &&
                               levelParameter(0, GL_TEXTURE_INTERNAL_FORMAT) == internalFormat &&
                               levelParameter(1, GL_TEXTURE_WIDTH) == 0;
    // (A deleted texture leaves its units unbound; binding its name again would remake it.)
    if (static_cast<unsigned>(bound) != name)
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    // A 640 x 480 texture that was given mipmaps reports a width of 320 at level 1, so it is
    // deleted rather than kept.
    if (!levelZeroOnly || width <= 0 || height <= 0) {
        glDeleteTextures(1, &name);
        return;
    }
    // New arrivals go in front, so the loop below deletes the textures that have waited longest.
    m_Kept.push_front(Kept{name, width, height, internalFormat});
    while (m_Kept.size() > kCapacity) {
        glDeleteTextures(1, &m_Kept.back().name);
        m_Kept.pop_back();
    }
}

// Only the records go; no texture is deleted and no context is needed.
void TextureStore::forget() { m_Kept.clear(); }

} // namespace lxgl
