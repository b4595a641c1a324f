#include "cSharpenUI.h"

namespace allplugins {

using tplugin::cRect;

void cSharpenUI::addEffectControls(tplugin::iUiBuilder& builder)
{
    builder.addSlider(L"Page1W_lines", L"offset", cRect{0.0f, 1.0f, 6.0f, 1.0f}, L"anim", L"width", L"", 100.0f, 0.0f,
                      1000.0f, 3, 0, 0.1f, 0.1f);
    builder.addSlider(L"Page1W_strength", L"strength", cRect{0.0f, 2.0f, 6.0f, 1.0f}, L"anim", L"strength", L"",
                      25.0f, 0.0f, 100.0f, 2, 1, 0.1f, 0.1f);
}

} // namespace allplugins
