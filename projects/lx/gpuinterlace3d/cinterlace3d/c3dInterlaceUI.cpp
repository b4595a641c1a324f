#include "c3dInterlaceUI.h"

namespace allplugins {

using tplugin::cRect;

void c3dInterlaceUI::addEffectControls(tplugin::iUiBuilder& builder)
{
    builder.addToggle(L"Page1W_mode1C", L"odd", true, L"", L"", cRect{7.0f, 2.0f, 7.0f, 1.0f}, L"keep ODD lines", 0);
    builder.addToggle(L"Page1W_mode2C", L"even", false, L"Page1W_mode1C", L"", cRect{14.0f, 2.0f, 6.0f, 1.0f},
                      L"keep EVEN lines", 0);
}

} // namespace allplugins
