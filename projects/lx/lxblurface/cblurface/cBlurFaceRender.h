#pragma once
// The face blur's render object: per frame it takes a fresh copy of the input frame and
// lets its renderer draw the blurred, masked region over the output in 8-bit RGB.
#include "BlurFaceMask.h"
#include "module/LXClassRegistration.h"
#include "render/LXBasePluginRender.h"

namespace allplugins {

class cBlurFaceRender : public LXBasePluginRender {
    LX_RENDER_CLASS_IDENTITY(cBlurFaceRender)
public:
    void onRender(int frame, int lastFrame, int third) override;

private:
    KeptBlurFaceMask m_Mask;
};

} // namespace allplugins
