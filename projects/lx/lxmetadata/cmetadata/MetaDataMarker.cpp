#include "MetaDataMarker.h"

namespace allplugins {
using torvane::cColour;

namespace {
const cColour kYellow(1.0f, 1.0f, 0.0f);
const cColour kWhite(1.0f, 1.0f, 1.0f);
const cColour kGrey(0.5f, 0.5f, 0.5f);
const cColour kBlackMark(0.0f, 0.0f, 0.0f);

// A circle, and a cross whose arms reach half each way (the horizontal ones divided by the aspect).
void cross(tplugin::iWidget& overlay, float x, float y, float circle, float arm, float aspect, const cColour& colour)
{
    overlay.drawDot(tplugin::cPoint{x, y}, circle, colour);
    overlay.drawLine(tplugin::cPoint{x - arm / aspect, y}, tplugin::cPoint{x + arm / aspect, y}, colour);
    overlay.drawLine(tplugin::cPoint{x, y + arm}, tplugin::cPoint{x, y - arm}, colour);
}
} // namespace

void cMetaDataMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    if (!overlay)
        return;
    int width = 0, height = 0;
    overlay->getSize(width, height);
    // An overlay without height has no shape to correct for.
    const float aspect = height > 0 && width > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    if (selected) {
        const tplugin::cPoint p{px, py};
        // Each yellow ring lies between two black ones.
        for (float radius : {16.0f, 12.0f, 32.0f, 28.0f})
            overlay->drawDot(p, radius, kBlackMark);
        overlay->drawDot(p, 14.0f, kYellow);
        overlay->drawDot(p, 30.0f, kYellow);
        overlay->drawLine(tplugin::cPoint{px - 20.0f / aspect, py}, tplugin::cPoint{px + 20.0f / aspect, py}, kWhite);
        overlay->drawLine(tplugin::cPoint{px, py + 20.0f}, tplugin::cPoint{px, py - 20.0f}, kWhite);
        return;
    }
    cross(*overlay, static_cast<float>(x + 1), static_cast<float>(y + 1), 10.0f, 10.0f, aspect, kBlackMark);
    cross(*overlay, px, py, 10.0f, 10.0f, aspect, kGrey);
}

} // namespace allplugins
