#include "cScanlinesUI.h"

namespace allplugins {

void cScanlinesUI::addEffectControls(tplugin::iUiBuilder& builder)
{
    builder.addSlider(L"Page1W_lines", L"lines", tplugin::cRect{0.0f, 1.0f, 6.0f, 1.0f}, L"anim", L"lines", L"", 100.0f,
                      10.0f, 400.0f, 3, 0, 0.1f, 0.1f);
    builder.addSlider(L"Page1W_strength", L"strength", tplugin::cRect{0.0f, 2.0f, 6.0f, 1.0f}, L"anim", L"strength",
                      L"", 1.0f, 0.0f, 9.0f, 2, 1, 0.1f, 0.1f);
}

} // namespace allplugins
