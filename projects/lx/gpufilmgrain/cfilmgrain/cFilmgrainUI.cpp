#include "cFilmgrainUI.h"

namespace allplugins {

using tplugin::cRect;

void cFilmgrainUI::addEffectControls(tplugin::iUiBuilder& builder)
{
    builder.addSlider(L"Page1W_strngth", L"strength", cRect{0.0f, 1.0f, 8.0f, 1.0f}, L"anim", L"strength", L"", 10.0f,
                      0.0f, 50.0f, 3, 0, 0.1f, 0.1f);
    builder.addToggle(L"Page1W_monoC", L"mono", false, L"", L"", cRect{0.0f, 2.0f, 8.0f, 1.0f}, L"monochrome grain",
                      0);
}

} // namespace allplugins
