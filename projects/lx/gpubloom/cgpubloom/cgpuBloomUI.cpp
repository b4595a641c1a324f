#include "cgpuBloomUI.h"

#include "cgpuBloomRender.h"

namespace allplugins {

using tplugin::cRect;

void cgpuBloomUI::addEffectControls(tplugin::iUiBuilder& builder)
{
    builder.addSlider(L"Page1W_strngth", L"strength", cRect{0.0f, 1.0f, 10.0f, 1.0f}, L"anim", L"strength", L"%",
                      50.0f, 0.0f, 100.0f, 3, 2, 0.1f, 0.1f);
    builder.addSlider(L"Page1W_mix", L"mix", cRect{0.0f, 2.0f, 10.0f, 1.0f}, L"anim", L"mix original<->Bloom", L"%",
                      50.0f, 0.0f, 100.0f, 3, 3, 0.1f, 0.1f);
    builder.addSlider(L"Page1W_iter", L"iterations", cRect{12.0f, 1.0f, 10.0f, 1.0f}, L"", L"passes", L"", 10.0f,
                      0.0f, static_cast<float>(kBloomMaxPasses), 3, 0, 0.1f, 0.1f);
    builder.addSlider(L"Page1W_spread", L"spread", cRect{12.0f, 2.0f, 10.0f, 1.0f}, L"anim", L"Bloom blur", L"%",
                      50.0f, 0.0f, 100.0f, 3, 1, 0.1f, 0.1f);
    builder.addSlider(L"Page1W_sat", L"sat", cRect{12.0f, 3.0f, 10.0f, 1.0f}, L"anim", L"Chroma level of Bloom", L"%",
                      75.0f, 0.0f, 100.0f, 3, 0, 0.1f, 0.1f);
}

} // namespace allplugins
