#include "cCounterUI.h"

#include "CounterKeys.h"
#include "FontMenu.h"
#include "LookButtons.h"
#include "logging/LXLog.h"

namespace allplugins {

namespace {
// The family menu that the initial letter fills; the page's own "CFontName" lists the families of "A".
constexpr const wchar_t* kFontMenuControl = L"FontNameC";
} // namespace

void cCounterUI::onParamChange(const std::wstring& key)
{
    cPtr<tplugin::iUiBuilder> builder = m_Monitor ? m_Monitor->getUiBuilder() : cPtr<tplugin::iUiBuilder>();
    LXBasePluginUI::onParamChange(key);
    // Without a page builder the value cannot be asked for; the change is still logged.
    const std::wstring value = builder ? builder->getValueText(key) : std::wstring();
    logInfo(L"onParamChange %ls %ls", key.c_str(), value.c_str());
    if (!m_Params)
        return;

    if (key == counter::kFontInitial) {
        updateFontList();
        if (builder)
            builder->setProperty(kFontMenuControl, L"text-justify", L"left");
    }
    if (pressLookButton(m_Looks, m_Params, key) == LookPress::Applied)
        updateFontList();
    m_ShadowPads.follow(*m_Params, key);
}

void cCounterUI::updateFontList()
{
    if (!m_Params)
        return;
    refillFontMenu(*m_Params, m_Monitor ? m_Monitor->getUiBuilder() : cPtr<tplugin::iUiBuilder>(), kFontMenuControl,
                   {20.0f, 0.0f, 6.0f, 1.0f});
}

void cCounterUI::recordShadowOffsets()
{
    if (m_Params)
        m_ShadowPads.record(*m_Params);
}

} // namespace allplugins
