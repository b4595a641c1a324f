#pragma once
// The marker of the face blur's centre pad: four triangles around the centre, thin white
// strokes while the pad is not selected, red arrowheads pointing outward while it is.
#include "ui/XYControlRenderer.h"

namespace allplugins {

class cBlurFaceMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
};

} // namespace allplugins
