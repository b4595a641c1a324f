#include "cTestBedUI.h"

namespace allplugins {

using tplugin::cRect;

void cTestBedUI::addEffectControls(tplugin::iUiBuilder& builder)
{
    builder.addSlider(L"Page1W_TestBedA", L"test", cRect{0.0f, 1.0f, 8.0f, 3.0f}, L"", L"line thickness", L"", 10.0f,
                      0.0f, 100.0f, 3, 1, 0.01f, 0.01f);
    // The wash toggle names a page "LX" that no box carries; the host shows no page for it.
    builder.addToggle(L"Page1W_colWashC", L"colorWash", false, L"", L"LX", cRect{9.0f, 1.0f, 8.0f, 1.0f},
                      L"color wash", 1);
    builder.addSlider(L"Page1W_colStr", L"colorStrength", cRect{9.0f, 2.0f, 8.0f, 1.0f}, L"anim", L"colorStrength",
                      L"%", 100.0f, 0.0f, 500.0f, 3, 0, 0.1f, 0.1f);
    builder.addSlider(L"Page1W_contrastA", L"contrast", cRect{9.0f, 3.0f, 8.0f, 1.0f}, L"anim", L"contrast", L"%",
                      100.0f, 50.0f, 500.0f, 3, 0, 0.1f, 0.1f);
    builder.addColour(L"Page1W_PencilColor", L"PencilColor", cRect{22.0f, 1.0f, 7.0f, 4.0f},
                      cColour(0.0f, 0.0f, 1.0f));
    builder.addToggle(L"Page1W_colEnable", L"enableColor", false, L"", L"", cRect{22.0f, 0.0f, 7.0f, 1.0f},
                      L"colored pencil", 0);
}

} // namespace allplugins
