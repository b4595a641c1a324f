#pragma once
// The double stretch's render object: the strip stretch with an amount for each side, a
// growth scaled by a percentage, and nine protect positions.
#include "LXStripStretchRender.h"
#include "module/LXClassRegistration.h"

namespace allplugins {

class cDoubleStretchRender : public LXStripStretchRender {
    LX_RENDER_CLASS_IDENTITY(cDoubleStretchRender)
public:
    cDoubleStretchRender();
};

} // namespace allplugins
