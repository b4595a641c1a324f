#pragma once
// The stretch's render object: the strip stretch with one amount for both sides and five
// protect positions.
#include "LXStripStretchRender.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cStretchRender : public LXStripStretchRender {
    LX_RENDER_CLASS_IDENTITY(cStretchRender)
public:
    cStretchRender();
};

} // namespace allplugins
