#include "cMosaicUI.h"

namespace allplugins {

using tplugin::cRect;

void cMosaicUI::addEffectControls(tplugin::iUiBuilder& builder)
{
    // The size slider is three rows high; the toggle beside the third column is one column
    // wide and three rows high.
    builder.addSlider(L"Page1W_size", L"size", cRect{0.0f, 1.0f, 8.0f, 3.0f}, L"anim", L"mosaic size", L"", 10.0f,
                      2.0f, 500.0f, 2, 0, 0.1f, 0.1f);
    builder.addSlider(L"Page1W_lightX", L"lightX", cRect{9.0f, 1.0f, 8.0f, 1.0f}, L"", L"light X", L"", 0.0f, -1.0f,
                      1.0f, 1, 1, 0.01f, 0.01f);
    builder.addSlider(L"Page1W_lightY", L"lightY", cRect{9.0f, 2.0f, 8.0f, 1.0f}, L"", L"light Y", L"", 0.0f, -1.0f,
                      1.0f, 1, 1, 0.01f, 0.01f);
    builder.addSlider(L"Page1W_trim", L"trim", cRect{9.0f, 3.0f, 8.0f, 1.0f}, L"anim", L"light boost", L"%", 200.0f,
                      100.0f, 999.0f, 3, 0, 0.1f, 0.1f);
    builder.addSlider(L"Page1W_lamp", L"lamp", cRect{18.0f, 1.0f, 8.0f, 1.0f}, L"anim", L"roundness", L"", 50.0f,
                      0.0f, 500.0f, 3, 0, 0.1f, 0.1f);
    builder.addSlider(L"Page1W_soft", L"soft", cRect{18.0f, 2.0f, 8.0f, 1.0f}, L"anim", L"edge softness", L"%",
                      150.0f, 0.0f, 500.0f, 3, 0, 0.1f, 0.1f);
    builder.addSlider(L"Page1W_srcMix", L"sourceMix", cRect{18.0f, 3.0f, 8.0f, 1.0f}, L"anim", L"effect strength",
                      L"%", 100.0f, 0.0f, 100.0f, 3, 0, 0.1f, 0.1f);
    builder.addToggle(L"Page1W_preA", L"preAlpha", false, L"", L"", cRect{26.0f, 1.0f, 1.0f, 3.0f}, L"*", 0);
}

} // namespace allplugins
