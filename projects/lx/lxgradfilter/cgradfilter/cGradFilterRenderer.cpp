#include "cGradFilterRenderer.h"

#include <GL/glew.h>

#include "GradFilterKeys.h"
#include "helpers/ColourHelpers.h"
#include "helpers/NumberConversions.h"
#include "ui/XYControl.h"

namespace allplugins {

// The band colours of one frame: red, green, blue and alpha of the colours at the top edge,
// the upper line, the lower line and the bottom edge, scaled by the strength.
struct GradFilterBandColours {
    float rgba[4][4];
};

namespace {
// The depth of the bands: in front of the frame, which lies at z = 0.
constexpr float kBandDepth = 10.0f;

// The blend factors of a mode; modes 0, 1, 2, 4, 5 and 6 differ only in how the strength
// scales the colours. Any other value keeps the factors the picture was drawn with.
void setBlendFunction(int blendMode)
{
    switch (blendMode) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 5:
    case 6: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR); break;
    case 3: glBlendFunc(GL_SRC_COLOR, GL_DST_COLOR); break;
    case 7: glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_COLOR); break;
    default: break;
    }
}

// Colours as the page's parameters give them (red, green, blue clamped to 0..1; alpha as
// stored), scaled by the strength in percent: divided by strength / 100 in blend mode 2,
// multiplied by it in every other mode. The strength is held within the page's range of 1
// to 150 (not a number gives 100): below 1, mode 2 would divide by zero.
GradFilterBandColours scaleBandColours(const float colours[4][4], int blendMode, float strength)
{
    const float s = heldWithin(strength, 1.0f, 150.0f, 100.0f) / 100.0f;
    GradFilterBandColours bands{};
    for (int n = 0; n < 4; ++n)
        for (int c = 0; c < 4; ++c)
            bands.rgba[n][c] = blendMode == 2 ? colours[n][c] / s : colours[n][c] * s;
    return bands;
}
} // namespace

cGradFilterRenderer::cGradFilterRenderer()
{
    setUseGL(true);
    setUse2D(true);
}

void cGradFilterRenderer::doOpenglDrawing()
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    addClipTexture(false, 0);
    enableTexture(0);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    // Over the cleared (transparent) surface this draws the picture times its own alpha.
    glBlendFunc(GL_SRC_ALPHA, GL_DST_ALPHA);
    glLoadIdentity();
    glEnable(GL_BLEND);
    drawPicture();
    glPushMatrix();

    tplugin::iParameterSet* params = m_Parameters.get();
    if (!params) {
        glPopMatrix();
        return;
    }
    const float bottomLineY = params->getFloat(xyPadYKey(gradfilter::kBottomLine), 0.0f);
    const float topLineY = params->getFloat(xyPadYKey(gradfilter::kTopLine), 0.0f);
    const int blendMode = params->getInt(gradfilter::kBlendMode);
    const float strength = params->getFloat(gradfilter::kStrength, 100.0f);
    float colours[4][4];
    for (int n = 0; n < 4; ++n) {
        // Red unless the host holds a colour (the page's own default differs on purpose);
        // the alpha comes from its own key, unclamped.
        float* c = colours[n];
        colourToRGBAFloats(params->getColour(gradfilter::kColours[n], cColour(1.0f, 0.0f, 0.0f)), c[0], c[1], c[2],
                           c[3]);
        c[3] = params->getFloat(gradfilter::kAlphas[n], 1.0f);
    }

    disableTexture();
    setBlendFunction(blendMode);
    drawBands(scaleBandColours(colours, blendMode, strength), topLineY, bottomLineY);
    glFlush();
    glPopMatrix();
}

void cGradFilterRenderer::drawPicture() const
{
    const float halfW = m_Width / 2.0f, halfH = m_Height / 2.0f;
    glBegin(GL_QUADS);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-halfW, -halfH, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(halfW, -halfH, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(halfW, halfH, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-halfW, halfH, 0.0f);
    glEnd();
}

void cGradFilterRenderer::drawBands(const GradFilterBandColours& bands, float topLineY, float bottomLineY) const
{
    const float halfW = m_Width / 2.0f, halfH = m_Height / 2.0f;
    // Each band: the colour of its lower edge at that edge, then the colour of its upper
    // edge at that one; smooth shading blends between them. Lines that cross are drawn as
    // they are: the bands then overlap between them.
    struct Band {
        int lowerColour;
        float lowerY;
        int upperColour;
        float upperY;
    };
    const Band order[3] = {
        {1, topLineY, 0, -halfH},
        {2, bottomLineY, 1, topLineY},
        {3, halfH, 2, bottomLineY},
    };
    glBegin(GL_QUADS);
    for (const Band& band : order) {
        const float* lower = bands.rgba[band.lowerColour];
        const float* upper = bands.rgba[band.upperColour];
        glColor4f(lower[0], lower[1], lower[2], lower[3]);
        glVertex3f(-halfW, band.lowerY, kBandDepth);
        glVertex3f(halfW, band.lowerY, kBandDepth);
        glColor4f(upper[0], upper[1], upper[2], upper[3]);
        glVertex3f(halfW, band.upperY, kBandDepth);
        glVertex3f(-halfW, band.upperY, kBandDepth);
    }
    glEnd();
}

} // namespace allplugins
