#include "cRoundCornerRenderer.h"

#include <GL/glew.h>

#include "RoundCornerKeys.h"
#include "helpers/NumberConversions.h"
#include "opengl/PictureEdges.h"
#include "ui/XYControl.h"

namespace allplugins {

void cRoundCornerRenderer::doOpenglDrawing()
{
    // Corners stay round on non-square pixels: their vertical radius is scaled by it.
    const float aspect = getInputAspect();
    addClipTexture(false, 0);
    enableTexture(0);

    using namespace roundcorner;
    const float radius = m_Parameters->getFloat(kRadius, 0.0f);
    const float facets = heldWithin(m_Parameters->getFloat(kFacets, 0.0f), kFacetsMinimum, kFacetsMaximum, 0.0f);
    const float soft = m_Parameters->getFloat(kSoft, 0.0f);
    const float left = m_Parameters->getFloat(xyPadXKey(kBottomLeftPad), 0.0f);
    const float bottom = m_Parameters->getFloat(xyPadYKey(kBottomLeftPad), 0.0f);
    const float right = m_Parameters->getFloat(xyPadXKey(kTopRightPad), 0.0f);
    const float top = m_Parameters->getFloat(xyPadYKey(kTopRightPad), 0.0f);
    const float panX = m_Parameters->getFloat(xyPadXKey(kCentrePad), 0.0f);
    const float panY = m_Parameters->getFloat(xyPadYKey(kCentrePad), 0.0f);

    glMatrixMode(GL_MODELVIEW);
    glBlendFunc(GL_SRC_ALPHA, GL_DST_ALPHA); // blending itself stays off
    glLoadIdentity();

    const float w = m_Width, h = m_Height;
    LXRect window;
    window.setSize(right - left, bottom - top);
    window.setCornerYFactor(aspect);
    auto factor = [&](const wchar_t* key) { return m_Parameters->getBool(key, false) ? radius / 200.0f : 0.0f; };
    setPictureCorners(window, {.topLeft = factor(kTopLeft),
                               .topRight = factor(kTopRight),
                               .bottomLeft = factor(kBottomLeft),
                               .bottomRight = factor(kBottomRight)});
    window.setSegments(truncToInt(facets));
    // A point of the window at picture position p samples the frame at (p - pan) / size.
    setPictureMargins(window, {.left = (left - panX) / w,
                               .right = (panX + w - right) / w,
                               .top = (top - panY) / h,
                               .bottom = (panY + h - bottom) / h});
    window.setColour(1.0f, 1.0f, 1.0f, 1.0f);
    // Blending is off: the band writes its colour times the picture, alpha included, so
    // the edge fades from transparent black at the outline to the picture inside.
    window.setBands(1, soft, 0.0f, 0.0f, 0.0f, 0.0f, 0.999f, 0.999f, 0.999f, 0.999f);
    window.setFlags(false, false, false);
    window.setTexCoordsOn(true);

    // A panned window repeats the frame.
    setTextureWrapRepeat();
    // The rectangle draws around the current origin and leaves its own position at 0:
    // the window is placed here, once.
    glTranslatef((left + right - w) / 2.0f, (top + bottom - h) / 2.0f, 0.0f);
    window.output(true);
    glFlush();
}

} // namespace allplugins
