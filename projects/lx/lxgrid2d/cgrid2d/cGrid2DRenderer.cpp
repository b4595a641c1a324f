#include "cGrid2DRenderer.h"

#include <GL/glew.h>
// glew.h comes first: it replaces the GL header that glu.h would otherwise pull in.
#include <GL/glu.h>

#include "Grid2DKeys.h"
#include "helpers/NumberConversions.h"
#include "ui/XYControl.h"

namespace allplugins {

namespace {
constexpr int kPlanes = 4;
} // namespace

void cGrid2DRenderer::doOpenglDrawing()
{
    // The main input is loaded but not shown; the planes' clips go into slots 1 to 4.
    addClipTexture(false, 0);
    enableTexture(0);
    for (int slot = 1; slot <= kPlanes; ++slot)
        addClipTexture(false, slot);

    placeCamera();
    glMatrixMode(GL_MODELVIEW);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glPushMatrix();
    // Named X, Y and Z, the rotations turn about the y, the x and the z axis.
    glRotatef(m_Parameters->getFloat(grid2d::kRotateX, 0.0f), 0.0f, 1.0f, 0.0f);
    glRotatef(m_Parameters->getFloat(grid2d::kRotateY, 0.0f), 1.0f, 0.0f, 0.0f);
    glRotatef(m_Parameters->getFloat(grid2d::kRotateZ, 0.0f), 0.0f, 0.0f, 1.0f);

    if (setLineStyle())
        drawGrid();
    drawPlanes();

    glPopMatrix();
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_LINE_SMOOTH);
    glEnable(GL_TEXTURE_2D);
    glFlush();
}

void cGrid2DRenderer::placeCamera()
{
    using namespace grid2d;
    const float fov = m_Parameters->getFloat(kFieldOfView, 0.0f);
    const float eyeX = m_Parameters->getFloat(xyPadXKey(kEyePad), 0.0f);
    const float eyeY = m_Parameters->getFloat(xyPadYKey(kEyePad), 0.0f);
    const float eyeZ = m_Parameters->getFloat(kEyeZ, 0.0f);
    const float lookAtX = m_Parameters->getFloat(xyPadXKey(kLookAtPad), 0.0f);
    const float lookAtY = m_Parameters->getFloat(xyPadYKey(kLookAtPad), 0.0f);
    const float zoom = m_Parameters->getFloat(kZoomAll, 0.0f);
    const float halfWidth = m_Width / 2.0f, halfHeight = m_Height / 2.0f;

    // Multiplied onto the drawing space's projection, which maps the plane z = 0 one unit
    // a pixel: the camera's own perspective, where it stands and what it looks at, and the
    // overall scale, flattened in depth.
    glMatrixMode(GL_PROJECTION);
    gluPerspective(fov, 1.0, -9999.0, 9990.0);
    gluLookAt(halfWidth - eyeX, halfHeight - eyeY, -eyeZ, lookAtX - halfWidth, lookAtY - halfHeight, 0.0, 0.0, 1.0,
              0.0);
    const float scale = static_cast<float>(static_cast<double>(zoom) * fov);
    glScalef(scale, scale, scale * 0.5f);
}

bool cGrid2DRenderer::setLineStyle()
{
    using namespace grid2d;
    const float width = m_Parameters->getFloat(kLineWidth, 0.0f);
    // A width of none (a project without the key reads 0) is no line: GL refuses it and
    // would draw at the width it had before.
    if (!(width > 0.0f))
        return false;
    const torvane::cColour colour = m_Parameters->getColour(kLineColour, torvane::cColour(255.0f, 255.0f, 255.0f));
    // The components as the host holds them: GL clamps them to 0..1.
    glLineWidth(width);
    glColor4f(colour.red(), colour.green(), colour.blue(), m_Parameters->getFloat(kLineAlpha, 0.0f) / 255.0f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const int type = m_Parameters->getInt(kLineType);
    if (type < kLineHard || type > kDottedHard)
        return true; // the state stays as it is
    const bool soft = type == kLineSoft || type == kDottedSoft;
    const bool dotted = type == kDottedSoft || type == kDottedHard;
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    for (GLenum capability : {GL_LINE_SMOOTH, GL_DEPTH_TEST}) {
        if (soft)
            glEnable(capability);
        else
            glDisable(capability);
    }
    if (dotted) {
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(1, 0x00FF); // 8 pixels drawn, 8 left
    } else {
        glDisable(GL_LINE_STIPPLE);
    }
    return true;
}

void cGrid2DRenderer::drawGrid()
{
    using namespace grid2d;
    const float w = m_Width, h = m_Height;
    // Held within the sliders: a stored count far above them would draw lines without end.
    const float cellWidth = w / heldWithin(m_Parameters->getFloat(kGapX, 0.0f), kGapMinimum, kGapMaximum, kGapMinimum);
    const float cellHeight = h / heldWithin(m_Parameters->getFloat(kGapY, 0.0f), kGapMinimum, kGapMaximum, kGapMinimum);
    const float columns = (w / cellWidth) * 0.5f, rows = (h / cellHeight) * 0.5f;

    // Whole cells out from the centre lines, stopping short of the frame's edge. The
    // vertical lines and the horizontal centre line lie just behind the plane z = 0.
    glBegin(GL_LINES);
    glVertex3f(0.0f, -h / 2.0f, -1.0f);
    glVertex3f(0.0f, h / 2.0f, -1.0f);
    for (int i = 1; static_cast<float>(i) < columns; ++i) {
        const float x = static_cast<float>(i) * cellWidth;
        glVertex3f(x, -h / 2.0f, -1.0f);
        glVertex3f(x, h / 2.0f, -1.0f);
        glVertex3f(-x, -h / 2.0f, -1.0f);
        glVertex3f(-x, h / 2.0f, -1.0f);
    }
    glVertex3f(-w / 2.0f, 0.0f, -1.0f);
    glVertex3f(w / 2.0f, 0.0f, -1.0f);
    for (int j = 1; static_cast<float>(j) < rows; ++j) {
        const float y = static_cast<float>(j) * cellHeight;
        glVertex3f(-w / 2.0f, y, 0.0f);
        glVertex3f(w / 2.0f, y, 0.0f);
        glVertex3f(-w / 2.0f, -y, 0.0f);
        glVertex3f(w / 2.0f, -y, 0.0f);
    }
    glEnd();
}

void cGrid2DRenderer::drawPlanes()
{
    const float spacing = m_Parameters->getFloat(grid2d::kSpacingZ, 0.0f);
    // Two thirds of the frame each way, upright; without a clip a plane is plain white.
    const float x = static_cast<float>(truncToInt(m_Width)) / 3.0f;
    const float y = static_cast<float>(truncToInt(m_Height)) / 3.0f;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    for (int plane = 1; plane <= kPlanes; ++plane) {
        // The first plane lies just in front of the grid; the others step by the spacing.
        const float z = plane == 1 ? 1.0f : static_cast<float>(truncToInt(spacing * static_cast<float>(plane - 1)));
        enableTexture(plane);
        if (plane == 3)
            setTextureWrapRepeat();
        // With the depth test off, a later plane covers an earlier one wherever both show.
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 1.0f);
        glVertex3f(-x, y, z);
        glTexCoord2f(1.0f, 1.0f);
        glVertex3f(x, y, z);
        glTexCoord2f(1.0f, 0.0f);
        glVertex3f(x, -y, z);
        glTexCoord2f(0.0f, 0.0f);
        glVertex3f(-x, -y, z);
        glEnd();
    }
}

} // namespace allplugins
