#include "cQuadSplitRenderer.h"

#include <GL/glew.h>

#include "QuadSplitKeys.h"
#include "QuadSplitWindow.h"
#include "opengl/LXRect.h"
#include "ui/XYControl.h"

namespace allplugins {

namespace {
// Fixed-function state that could change what a quarter writes: every quarter replaces
// what lies beneath it, its texture times white.
void resetFixedFunctionState()
{
    for (GLenum capability : {GL_ALPHA_TEST, GL_BLEND, GL_DEPTH_TEST, GL_DITHER, GL_FOG, GL_LIGHTING, GL_COLOR_LOGIC_OP,
                              GL_STENCIL_TEST, GL_TEXTURE_1D, GL_TEXTURE_2D})
        glDisable(capability);
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
    for (GLenum scale : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE})
        glPixelTransferf(scale, 1.0f);
    for (GLenum bias : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS})
        glPixelTransferf(bias, 0.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

constexpr int kNotDrawn = -1;
} // namespace

void cQuadSplitRenderer::doOpenglDrawing()
{
    resetFixedFunctionState();
    addClipTexture(false, 0);
    enableTexture(0);

    const float centreX = m_Parameters->getFloat(xyPadXKey(quadsplit::kCentrePad), 0.0f);
    const float centreY = m_Parameters->getFloat(xyPadYKey(quadsplit::kCentrePad), 0.0f);
    const float crop = m_Parameters->getFloat(quadsplit::kCrop, 0.0f);
    const QuadSplitLayout layout = quadSplitLayout(static_cast<int>(m_Width), static_cast<int>(m_Height));

    // Every source is loaded before any quarter is drawn: a quarter's clip goes into the
    // texture slot of its number.
    int slots[4];
    for (int q = 0; q < 4; ++q) {
        switch (m_Parameters->getInt(quadsplit::kSourceKeys[q])) {
        case quadsplit::kSourceMain: slots[q] = 0; break;
        case quadsplit::kSourceClip:
            // A selector without a clip leaves its slot without a picture: the quarter is
            // drawn untextured, in white.
            addClipTexture(false, q + 1);
            slots[q] = q + 1;
            break;
        default: slots[q] = kNotDrawn; break;
        }
    }

    LXRect rect;
    rect.setSize(static_cast<float>(layout.quarterWidth), static_cast<float>(layout.quarterHeight));
    setPictureMargins(rect, quadSplitWindow(layout, centreX, centreY, crop));
    // Quarters in drawing order: left top, left bottom, right top, right bottom (y grows
    // towards the picture's last row).
    const float centres[4][2] = {{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}};
    for (int q = 0; q < 4; ++q) {
        if (slots[q] == kNotDrawn)
            continue;
        enableTexture(slots[q]);
        // A window shifted past an edge of the source continues from its opposite edge.
        setTextureWrapRepeat();
        glPushMatrix();
        glTranslatef(centres[q][0] * static_cast<float>(layout.offsetX),
                     centres[q][1] * static_cast<float>(layout.offsetY), 0.0f);
        rect.output(true);
        glPopMatrix();
    }
    glFlush();
}

} // namespace allplugins
