/*
 * Draws the background and then the grid as textured rectangles, with the positions and sizes
 * coming from multiplyGrid. Blending is set up before both, and the background has to come first
 * because soft tile edges mix with what is already there.
 */
#include "cMultiplyRenderer.h"

#include <GL/glew.h>

#include "MultiplyGrid.h"
#include "MultiplyKeys.h"
#include "helpers/ColourHelpers.h"
#include "opengl/LXRect.h"

namespace allplugins {

namespace {
constexpr int kBorderFacets = 16;

// A quad over the whole frame just behind the tile plane, so that the tiles (at z = 0)
// pass the depth test over it.
void paintBackground(float width, float height, const cColour& colour)
{
    // The colour's own alpha is read but not used: the quad is drawn with alpha 1, so it stays
    // opaque under blending.
    float red = 0, green = 0, blue = 0, alpha = 1;
    colourToRGBAFloats(colour, red, green, blue, alpha);
    glDisable(GL_TEXTURE_2D);
    glColor4f(red, green, blue, 1.0f);
    glBegin(GL_QUADS);
    // The corners lie a full width and height from the centre, twice as far as the frame's edges.
    glVertex3f(-width, height, -1.0f);
    glVertex3f(-width, -height, -1.0f);
    glVertex3f(width, -height, -1.0f);
    glVertex3f(width, height, -1.0f);
    glEnd();
    glFlush();
}
} // namespace

void cMultiplyRenderer::doOpenglDrawing()
{
    disableTexture();
    setTextureWrapClamp();
    const bool fixed = m_Parameters->getBool(multiply::kFixed, false);
    const bool spread = m_Parameters->getBool(multiply::kSpread, false);
    const bool border = m_Parameters->getBool(multiply::kBorder, false);
    const MultiplyGrid grid = multiplyGrid(m_Width, m_Height, m_Parameters->getFloat(multiply::kRepeats, 0.0f), spread);
    const float radius = m_Parameters->getFloat(multiply::kCornerRadius, 0.0f);
    const float softness = m_Parameters->getFloat(multiply::kSoftness, 0.0f);
    if (!fixed)
        return; // the OpenGL picture stays transparent over the cleared output

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    paintBackground(m_Width, m_Height, m_Parameters->getColour(multiply::kBackground, cColour::kBlack));

    // The background was drawn with texturing off, so the clip's texture is bound and enabled only
    // now.
    disableTexture();
    setTextureWrapClamp();
    addClipTexture(false, 0);
    enableTexture(0);

    LXRect tile;
    // White leaves the picture's colours unchanged where the texture is multiplied by the colour.
    tile.setColour(1.0f, 1.0f, 1.0f, 1.0f);
    // The radius is a percentage of half the shorter side, hence 200: 20 becomes 0.1 of that side.
    // Without a border the tiles keep square, hard edges.
    if (border) {
        // Blending stays on: the band fades each tile into the background.
        tile.setAllRadii(radius / 200.0f);
        tile.setSegments(kBorderFacets);
        tile.setBands(1, softness, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    tile.setSize(grid.tileWidth, grid.tileHeight);
    for (int i = 0; i < grid.tilesPerSide; ++i)
        for (int j = 0; j < grid.tilesPerSide; ++j) {
            // Saving and restoring the matrix makes each offset count from the frame's centre
            // instead of adding to the last tile's. With 3 repeats on 1920 pixels the columns lie
            // at -640, 0 and 640.
            glPushMatrix();
            glTranslatef(static_cast<float>(grid.firstX + i * grid.stepX),
                         static_cast<float>(grid.firstY + j * grid.stepY), 0.0f);
            tile.output(true);
            glPopMatrix();
        }
    glFlush();
}

} // namespace allplugins
