// The tube-gun uniforms: three displaced, turned and scaled channel copies of the frame.
#include "TubegunsRender.h"

#include "TubegunsKeys.h"
#include "TubegunsRestPositions.h"
#include "ui/XYControl.h"

namespace allplugins {

namespace {
// A pad's distance from its rest position as a texture offset. Both axes are divided by
// the frame width, so one unit of y moves a channel by height / width rows.
float restOffset(float position, float rest, float width)
{
    return static_cast<float>(-(static_cast<double>(position) - rest) / width);
}

float turn(float slider) { return static_cast<float>(static_cast<double>(slider) / 360.0); }
} // namespace

void cTubegunsRender::setEffectUniforms(LXGpuRenderer& renderer) const
{
    using namespace tubeguns;
    // A scale of 0 would divide the coordinates by zero; a host without the scales gets
    // the slider default 1 instead.
    const float zoomR = renderer.parameterFloat(kScaleRed, 1.0f);
    const float zoomB = renderer.parameterFloat(kScaleBlue, 1.0f);
    const float redX = renderer.parameterFloat(xyPadXKey(kRedPad), 0.0f);
    const float redY = renderer.parameterFloat(xyPadYKey(kRedPad), 0.0f);
    const float greenX = renderer.parameterFloat(xyPadXKey(kGreenPad), 0.0f);
    const float greenY = renderer.parameterFloat(xyPadYKey(kGreenPad), 0.0f);
    const float blueX = renderer.parameterFloat(xyPadXKey(kBluePad), 0.0f);
    const float blueY = renderer.parameterFloat(xyPadYKey(kBluePad), 0.0f);
    const float rotateG = renderer.parameterFloat(kRotateGreen, 0.0f);
    const float rotateR = renderer.parameterFloat(kRotateRed, 0.0f);
    const float rotateB = renderer.parameterFloat(kRotateBlue, 0.0f);

    renderer.setUniformFloat("_width", renderer.getWidth());
    renderer.setUniformFloat("_zoomR", zoomR);
    renderer.setUniformFloat("_zoomB", zoomB);
    renderer.setUniformFloat("_RotateG", turn(rotateG));
    renderer.setUniformFloat("_RotateR", turn(rotateR));
    renderer.setUniformFloat("_RotateB", turn(rotateB));
    renderer.setUniformFloat("_height", renderer.getHeight());
    renderer.setUniformFloat("Orx", restOffset(redX, kRedRestX, renderer.getWidth()));
    renderer.setUniformFloat("Ogx", restOffset(greenX, kGreenRestX, renderer.getWidth()));
    renderer.setUniformFloat("Obx", restOffset(blueX, kBlueRestX, renderer.getWidth()));
    renderer.setUniformFloat("Ory", restOffset(redY, kRedRestY, renderer.getWidth()));
    renderer.setUniformFloat("Ogy", restOffset(greenY, kGreenRestY, renderer.getWidth()));
    renderer.setUniformFloat("Oby", restOffset(blueY, kBlueRestY, renderer.getWidth()));
}

} // namespace allplugins
