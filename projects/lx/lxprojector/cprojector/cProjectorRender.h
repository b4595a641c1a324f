#pragma once
// The projector's render object: draws the frame as film through a projector over an
// almost transparent black, with its own random numbers for the flicker and the weave,
// which carry on from one frame to the next.
#include "FilmGate.h"
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cProjectorRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cProjectorRender)
public:
    void onRender(int frame, int lastFrame, int third) override;

private:
    FilmRandom m_Random{kFilmRandomSeed};
};

} // namespace allplugins
