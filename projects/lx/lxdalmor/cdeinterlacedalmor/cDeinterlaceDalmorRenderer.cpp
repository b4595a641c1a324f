#include "cDeinterlaceDalmorRenderer.h"

#include "opengl/LXRect.h"

namespace allplugins {

cDeinterlaceDalmorRenderer::cDeinterlaceDalmorRenderer()
{
    setUseGL(true);
    setUse2D(true); // its 2-D pass draws nothing
}

void cDeinterlaceDalmorRenderer::doOpenglDrawing()
{
    const float width = getWidth();
    const float height = getHeight();
    if (height < 2.0f)
        return; // no two lines to average
    addClipTexture(false, 0);
    enableTexture(0);

    LXRect rect;
    rect.setPosition(0.0f, 0.0f, 0.0f);
    rect.setSize(width, static_cast<float>(static_cast<double>(height) - 1.0));
    // The one-line margin goes on the edge nearer the picture's first line (low y): picture
    // line k then samples t = (k + 1) / h, on the boundary of input lines k and k + 1.
    rect.setTextureMargins(0.0f, 0.0f, 0.0f, 1.0f / height);
    rect.setColour(1.0f, 1.0f, 1.0f, 1.0f);
    rect.setAllRadii(0.0f);
    rect.setSegments(7);
    rect.setFlags(false, false, false);
    rect.setTexCoordsOn(true);
    rect.output(true);
}

} // namespace allplugins
