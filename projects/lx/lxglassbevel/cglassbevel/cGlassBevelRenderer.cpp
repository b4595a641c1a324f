/*
 * Reads the page's values, has paneFrame and the quad functions compute the vertices, and sends
 * them to OpenGL in immediate mode. The passes depend on their order and on shared OpenGL state:
 * the double image and the highlight each choose their blend function and texture use before they
 * draw. At the end the matrix is popped and blending is switched off. Without a parameter set
 * nothing is drawn.
 */
#include "cGlassBevelRenderer.h"

#include <GL/glew.h>

#include "GlassBevelKeys.h"
#include "GlassBevelQuads.h"
#include "helpers/ColourHelpers.h"
#include "logging/LXLog.h"
#include "ui/XYControl.h"

namespace allplugins {

using namespace glassbevel;

namespace {
// Depths of the three passes: each lies nearer the viewer than the one before.
constexpr float kBevelDepth = 0.0f;
constexpr float kDoubleImageDepth = 0.05f;
constexpr float kHighlightDepth = 0.1f;

// OpenGL interpolates between the outer and the inner colour across a strip, which gives the bevel
// its shading.
struct StripColours {
    float outer[4];
    float inner[4];
};

void drawStrips(const Strips& strips, const StripColours& colours, float z)
{
    for (const auto& strip : strips) {
        glBegin(GL_QUADS);
        for (const StripVertex& v : strip) {
            // Colour and texture coordinate come before glVertex3f, because that call emits the
            // vertex with whatever is current.
            glColor4fv(v.shade == Shade::Outer ? colours.outer : colours.inner);
            glTexCoord2f(v.u, v.v);
            glVertex3f(v.x, v.y, z);
        }
        glEnd();
    }
}
} // namespace

void cGlassBevelRenderer::doOpenglDrawing()
{
    // Leaves before any OpenGL state is touched, so there is nothing to undo.
    if (!m_Parameters)
        return;
    tplugin::iParameterSet& p = *m_Parameters;
    addClipTexture(false, 0);
    enableTexture(0);
    // The depth has to go with the colour: depths left from an earlier frame would take part in
    // this frame's depth test.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glBlendFunc(GL_SRC_ALPHA, GL_DST_ALPHA);
    glLoadIdentity();
    // Matched by the glPopMatrix at the end, so no return may be added in between.
    glPushMatrix();

    const bool test = p.getBool(kTest, false);
    const float bend = p.getFloat(kBend, 0.0f);
    const float slice = p.getFloat(kSlice, 0.0f);
    const float squash = p.getFloat(kSquash, 0.0f);
    // A brightness of 85 gives d = 0.15, thus an outer colour of (0.75, 0.8, 0.85) and an inner
    // one of half that. A missing value reads as 0 and makes the strips black.
    const float d = (100.0f - p.getFloat(kBevelBrightness, 0.0f)) / 100.0f;
    if (test)
        logInfo(L" test");
    // The corners may be animated: they are read at the frame's time.
    const double t = m_Frame + (test ? 0.1 : 0.0);
    auto corner = [&](const std::wstring& key) { return p.getFloatAt(key, t, 0.0f); };
    const PaneFrame f = paneFrame(corner(xyPadXKey(kBottomLeftPad)), corner(xyPadYKey(kBottomLeftPad)),
                                  corner(xyPadXKey(kTopRightPad)), corner(xyPadYKey(kTopRightPad)),
                                  p.getFloat(xyPadXKey(kInnerEdgePad), 0.0f), m_Width, m_Height, squash, slice, bend);

    // OpenGL clamps the colours: a dark bevel (d near 1) turns the strips black.
    const StripColours colours{{0.9f - d, 0.95f - d, 1.0f - d, 1.0f},
                               {(0.9f - d) / 2, (0.95f - d) / 2, (1.0f - d) / 2, 1.0f}};

    // The strips first: the centre lies at the same depth, so the depth test keeps the
    // strips where they overlap it and the centre shows only within the inner edge.
    drawStrips(bevelStrips(f), colours, kBevelDepth);
    // The centre quad spans the whole pane and takes the corners' own texture coordinates,
    // unshifted, so the picture inside the bevel stays where it is in the source.
    glBegin(GL_QUADS);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glTexCoord2f(f.uL, f.vT);
    glVertex3f(f.x0, f.y1, kBevelDepth);
    glTexCoord2f(f.uR, f.vT);
    glVertex3f(f.x1, f.y1, kBevelDepth);
    glTexCoord2f(f.uR, f.vB);
    glVertex3f(f.x1, f.y0, kBevelDepth);
    glTexCoord2f(f.uL, f.vB);
    glVertex3f(f.x0, f.y0, kBevelDepth);
    glEnd();

    const float h = p.getFloat(kHighlightBrightness, 0.0f) / 100.0f;
    const bool highlight = p.getBool(kHighlight, true);
    // Where the keys are missing all three modes read as true, and the pair of mode 3 applies.
    const bool mode1 = p.getBool(kDoubleImageMode1, true);
    const bool mode2 = p.getBool(kDoubleImageMode2, true);
    const bool mode3 = p.getBool(kDoubleImageMode3, true);
    if (mode1 || mode2 || mode3) {
        enableTexture(0);
        // Mode 3 wins over mode 2; mode 1 alone keeps the first pair.
        GLenum source = GL_SRC_COLOR, destination = GL_ONE_MINUS_SRC_COLOR;
        if (mode2)
            destination = GL_ONE_MINUS_DST_COLOR;
        if (mode3) {
            source = GL_SRC_ALPHA;
            destination = GL_ONE_MINUS_SRC_COLOR;
        }
        glBlendFunc(source, destination);
        glEnable(GL_BLEND);
        drawStrips(doubleImageStrips(f), colours, kDoubleImageDepth);
    }
    glDisable(GL_BLEND);

    unsigned char red = 255, green = 255, blue = 255, alpha = 255;
    colourToRGBABytes(p.getColour(kTint, cColour(1.0f, 1.0f, 1.0f)), red, green, blue, alpha);
    const float tint[3] = {red / 255.0f, green / 255.0f, blue / 255.0f};
    if (highlight) {
        // Adds the colour, weighted by its alpha, to what is already there: the highlight can only
        // brighten, and alpha 0 leaves a pixel's colour as it was.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glEnable(GL_BLEND);
        // The highlight vertices set no texture coordinates; with the texture still on, the last
        // coordinate of the strips would colour them.
        disableTexture();
        for (const auto& quad : highlightQuads(f, h)) {
            glBegin(GL_QUADS);
            for (const HighlightVertex& v : quad) {
                if (v.tinted)
                    glColor4f(tint[0], tint[1], tint[2], v.alpha);
                else
                    glColor4f(1.0f, 1.0f, 1.0f, v.alpha);
                glVertex3f(v.x, v.y, kHighlightDepth);
            }
            glEnd();
        }
    }

    glFlush();
    glPopMatrix();
    glDisable(GL_BLEND);
}

} // namespace allplugins
