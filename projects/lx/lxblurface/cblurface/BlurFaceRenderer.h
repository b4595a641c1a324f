#pragma once
// The face blur's renderer (the text variant of the suite's renderers: no OpenGL pass, a
// 2-D pass, and the installed font families at hand). Its 2-D pass draws the blurred,
// masked region over the output frame.
#include "helpers/StringList.h"
#include "render/OpenglRenderer.h"

namespace allplugins {

class cBlurFaceRenderer : public OpenglRenderer {
public:
    cBlurFaceRenderer();
    ~cBlurFaceRenderer() override;

    void render2D(lx2d::Graphics* graphics) override;

private:
    StringList m_FontFamilies;
    double m_TextValue = 0.0;
};

} // namespace allplugins
