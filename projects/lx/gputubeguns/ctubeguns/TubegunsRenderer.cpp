#include "TubegunsRenderer.h"

#include "TubegunsRestPositions.h"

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

void MyRenderer::setEffectUniforms()
{
    // A scale of 0 would divide the coordinates by zero; a host without the scales gets
    // the slider default 1 instead.
    const float zoomR = parameterFloat(L"zoomR", 1.0f);
    const float zoomB = parameterFloat(L"zoomB", 1.0f);
    const float redX = parameterFloat(L"red.x", 0.0f);
    const float redY = parameterFloat(L"red.y", 0.0f);
    const float greenX = parameterFloat(L"green.x", 0.0f);
    const float greenY = parameterFloat(L"green.y", 0.0f);
    const float blueX = parameterFloat(L"blue.x", 0.0f);
    const float blueY = parameterFloat(L"blue.y", 0.0f);
    const float rotateG = parameterFloat(L"RotateG", 0.0f);
    const float rotateR = parameterFloat(L"RotateR", 0.0f);
    const float rotateB = parameterFloat(L"RotateB", 0.0f);

    setUniformFloat("_width", m_Width);
    setUniformFloat("_zoomR", zoomR);
    setUniformFloat("_zoomB", zoomB);
    setUniformFloat("_RotateG", turn(rotateG));
    setUniformFloat("_RotateR", turn(rotateR));
    setUniformFloat("_RotateB", turn(rotateB));
    setUniformFloat("_height", m_Height);
    setUniformFloat("Orx", restOffset(redX, kRedRestX, m_Width));
    setUniformFloat("Ogx", restOffset(greenX, kGreenRestX, m_Width));
    setUniformFloat("Obx", restOffset(blueX, kBlueRestX, m_Width));
    setUniformFloat("Ory", restOffset(redY, kRedRestY, m_Width));
    setUniformFloat("Ogy", restOffset(greenY, kGreenRestY, m_Width));
    setUniformFloat("Oby", restOffset(blueY, kBlueRestY, m_Width));
}

} // namespace allplugins
