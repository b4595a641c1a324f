#include "cStripStretchRenderer.h"

#include <GL/glew.h>

namespace allplugins {

cStripStretchRenderer::cStripStretchRenderer(const StripStretchVariant& variant) : m_Variant(variant)
{
    // The 2-D pass runs but adds nothing: the OpenGL picture is the whole drawing.
    setUse2D(true);
}

void cStripStretchRenderer::doOpenglDrawing()
{
    addClipTexture(false, 0);
    enableTexture(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPushMatrix();

    const StripLayout layout = readStripLayout(*m_Parameters, m_Variant);
    const float width = getWidth();
    const auto edges = stripEdges(layout, width);
    const float x0 = layout.trim - width / 2.0f;
    const float y1 = static_cast<float>(static_cast<double>(getHeight()) * 0.5);

    // Depth is flattened along with the squeeze: every strip lies in the plane z = 0.
    glScalef(layout.squeeze, 1.0f, 0.0f);
    // The texture is multiplied by the current colour: white shows the frame as it is.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
    for (int k = 0; k < kStripCount; ++k) {
        // Texture s of edge k is k/20 exactly, as the even edge position is: summing 0.05
        // twenty times in float would end just past 1.
        const float s0 = static_cast<float>(k) / static_cast<float>(kStripCount);
        const float s1 = static_cast<float>(k + 1) / static_cast<float>(kStripCount);
        const float left = x0 + edges[static_cast<size_t>(k)];
        const float right = x0 + edges[static_cast<size_t>(k + 1)];
        // t = 0 is the picture's top line, drawn at y = -y1.
        glTexCoord2f(s0, 0.0f);
        glVertex3f(left, -y1, 0.0f);
        glTexCoord2f(s1, 0.0f);
        glVertex3f(right, -y1, 0.0f);
        glTexCoord2f(s1, 1.0f);
        glVertex3f(right, y1, 0.0f);
        glTexCoord2f(s0, 1.0f);
        glVertex3f(left, y1, 0.0f);
    }
    glEnd();
    glPopMatrix();
}

} // namespace allplugins
