#pragma once
// The marker of a dead-pixel pointer: a large X of four arms around the marked pixel
// with a small square on it, in the pointer's colour; the arms are solid while the
// pointer is selected and outlined in its edge colour while it is not. The pointer's
// colour also frames its magnifier.
#include <cstdint>

#include "torvane/cColour.h"
#include "ui/XYControlRenderer.h"

namespace allplugins {

class cDeadPixelMarker : public XYControlRenderer {
public:
    cDeadPixelMarker(torvane::cColour colour, torvane::cColour edgeColour);

    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
    // Opaque 32-bit ARGB of the pointer's colour.
    std::uint32_t markerColour() override;

    torvane::cColour m_Colour;
    torvane::cColour m_EdgeColour;
};

} // namespace allplugins
