#pragma once
// The face blur's renderer (the text variant of the suite's renderers: no OpenGL pass, a
// 2-D pass, and the installed font families at hand). Its 2-D pass draws the blurred,
// masked region over the output frame.
#include "helpers/StringList.h"
#include "render/OpenglRenderer.h"

namespace allplugins {

struct KeptBlurFaceMask;

class cBlurFaceRenderer : public OpenglRenderer {
public:
    // The mask is taken from `keptMask` when it was painted for this frame's settings, and
    // left there when painted anew.
    explicit cBlurFaceRenderer(KeptBlurFaceMask& keptMask);
    ~cBlurFaceRenderer() override;

    void render2D(lx2d::Graphics* graphics) override;

private:
    StringList m_FontFamilies;
    double m_TextValue = 0.0;
    KeptBlurFaceMask& m_KeptMask;
};

} // namespace allplugins
