#include "cDilateUI.h"

namespace allplugins {

using tplugin::cRect;

void cDilateUI::addEffectControls(tplugin::iUiBuilder& builder)
{
    // Not animated: the slider passes an empty animation tag.
    builder.addSlider(L"Page1W_dilateA", L"dilate", cRect{1.0f, 1.0f, 8.0f, 3.0f}, L"", L"dilate", L"", 9.0f, 0.0f,
                      100.0f, 1, 1, 0.01f, 0.01f);
}

} // namespace allplugins
