/*
 * Draws the clip's frame as film: it takes three random shares, turns them into brightness and
 * offsets, and draws the five gate quads with them. The generator is shared with the render
 * object, so each call moves the sequence on. The texture must be bound before the quads.
 */
#include "cProjectorRenderer.h"

#include <GL/glew.h>

#include "ProjectorKeys.h"
#include "helpers/NumberConversions.h"
#include "ui/XYControl.h"

namespace allplugins {

void cProjectorRenderer::doOpenglDrawing()
{
    using namespace projector;
    addClipTexture(false, 0);
    enableTexture(0);

    // Three draws on every frame, in this order, whether the frame jitters or not.
    const float k1 = filmShare(m_Random);
    const float k2 = filmShare(m_Random);
    const float k3 = filmShare(m_Random);
    const float brightness = lampBrightness(m_Parameters->getFloat(kLampMinimum, 80.0f), k3);

    const float left = m_Parameters->getFloat(xyPadXKey(kTopLeftPad), 1.0f);
    const float top = m_Parameters->getFloat(xyPadYKey(kTopLeftPad), 1.0f);
    const float right = m_Parameters->getFloat(xyPadXKey(kBottomRightPad), 1.0f);
    const float bottom = m_Parameters->getFloat(xyPadYKey(kBottomRightPad), 1.0f);
    auto frames = [&](const wchar_t* key) { return truncToInt(m_Parameters->getFloat(key, 1.0f)); };
    const bool jitterX = jittersOnFrame(m_Frame, frames(kStillX), frames(kJitterX));
    const bool jitterY = jittersOnFrame(m_Frame, frames(kStillY), frames(kJitterY));
    // A weave of 10 allows half a pixel; a share of 0.501 then moves the region by 0.2505. Shares
    // are positive, so offsets go right and down only.
    const float weave = m_Parameters->getFloat(kWeave, 1.0f) / 20.0f;
    const float dx = jitterX ? weave * k1 : 0.0f;
    const float dy = jitterY ? weave * k2 : 0.0f;

    // The texture is multiplied by the colour: only red, green and blue flicker.
    glColor4f(brightness, brightness, brightness, 1.0f);
    // With both offsets zero the quads show the picture unmoved.
    for (const GateQuad& quad :
         filmGateQuads(truncToInt(m_Width), truncToInt(m_Height), left, top, right, bottom, dx, dy)) {
        glBegin(GL_QUADS);
        for (const GateVertex& v : quad) {
            glTexCoord2f(v.s, v.t);
            glVertex3f(v.x, v.y, 0.0f);
        }
        glEnd();
    }
}

} // namespace allplugins
