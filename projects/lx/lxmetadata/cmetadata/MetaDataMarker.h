#pragma once
// The metadata page's pad marker: a small grey cross in a circle with a black drop shadow, or, on the selected
// pad, a white cross in two yellow rings edged in black. Horizontal arms are drawn shorter by the overlay's
// width-to-height ratio, so that they look as long as the vertical ones on the picture.
#include "ui/XYControlRenderer.h"

namespace allplugins {

class cMetaDataMarker : public XYControlRenderer {
public:
    void drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected) override;
};

} // namespace allplugins
