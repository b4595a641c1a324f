#pragma once
// The dead-pixel repair's render object: in the host's 16-bit output, each enabled
// pointer's pixel and the grid positions chosen for its half are replaced by the mean of
// the pointer's in-frame neighbours.
#include <cstdint>

#include "DeadPixelPointers.h"
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cDeadPixelRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cDeadPixelRender)
public:
    void onRender(int frame, int lastFrame, int third) override;

    // Repairs the pixel (x, y) of 16-bit blue, green, red, alpha samples, rows `pitch`
    // bytes apart, and the grid positions whose toggles of the set are on. Alpha is never
    // written; a pixel without an in-frame neighbour changes nothing.
    void repairDeadPixel(std::uint16_t* samples, int width, int height, int pitch, int x, int y, GridSet set);
};

} // namespace allplugins
