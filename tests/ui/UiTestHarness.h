#pragma once
// A user-interface object built on the settings-page base, and a fixture that attaches it
// to a recording page host: an input clip, a monitor with a page builder and an overlay,
// a parameter set, and keys and beeps through the process-wide hooks.
#include <functional>
#include <string>
#include <vector>

#include "PageHostFixture.h"
#include "ui/LXBasePluginUI.h"

namespace lxtest {

class TestUI : public allplugins::LXBasePluginUI {
public:
    cPtr<tplugin::iClassInfo> getClassInfo() override { return cPtr<tplugin::iClassInfo>(); }
    torvane::cGuid getClassGuid() override { return torvane::cGuid(); }
    torvane::cGuid getRenderClassGuid() override { return torvane::cGuid(); }
    std::wstring getModuleText() override { return moduleText; }

    // Runs the page build of a test after the base part, when a page can be built.
    void onSetSettings(cPtr<tplugin::iParameterSet> parameters) override
    {
        LXBasePluginUI::onSetSettings(parameters);
        if (build && pageBuilder())
            build(*this);
    }
    void onParamChange(const std::wstring& key) override
    {
        changes.push_back(key);
        LXBasePluginUI::onParamChange(key);
    }
    void drawOverlayWidget(cPtr<tplugin::iWidget> overlay) override
    {
        if (overlay && hookDrawsText)
            overlay->drawText(0, 0, 0, 0, L"widget hook");
    }
    void drawOverlayGraphics(lx2d::Graphics* graphics, int width, int height) override
    {
        graphicsHook.push_back({graphics != nullptr ? 1 : 0, width, height});
    }

    using LXBasePluginUI::addInfoLabels;
    using LXBasePluginUI::addInfoLogo;
    using LXBasePluginUI::addPageFrame;
    using LXBasePluginUI::m_ClipControls;
    using LXBasePluginUI::m_GenericControls;
    using LXBasePluginUI::m_ImageControls;
    using LXBasePluginUI::m_MouseDown;
    using LXBasePluginUI::m_PageHeight;
    using LXBasePluginUI::m_PageWidth;
    using LXBasePluginUI::m_Params;
    using LXBasePluginUI::m_Pictures;
    using LXBasePluginUI::m_XYControls;
    using LXBasePluginUI::pageBuilder;
    using LXBasePluginUI::setInfoTexts;
    using LXBasePluginUI::settingsPage;

    std::wstring moduleText = L"/opt/lx/plugins/";
    // The widget hook marks its place among the overlay calls with a text.
    bool hookDrawsText = true;
    std::function<void(TestUI&)> build;
    std::vector<std::wstring> changes;
    std::vector<std::vector<int>> graphicsHook;
};

// A recorded call's rectangle, and the control names of recorded calls, for comparisons.
inline std::vector<float> rectOf(const BuilderCall& c) { return {c.rect.x, c.rect.y, c.rect.w, c.rect.h}; }

inline std::vector<std::wstring> controlsOf(const std::vector<BuilderCall>& calls)
{
    std::vector<std::wstring> names;
    for (const BuilderCall& c : calls)
        names.push_back(c.control);
    return names;
}

class UiFixture : public PageHostFixture<TestUI> {
protected:
    UiFixture()
    {
        allplugins::gridUnitWidth = 20;
        allplugins::gridUnitHeight = 20;
    }
    ~UiFixture() override
    {
        allplugins::gridUnitWidth = 20;
        allplugins::gridUnitHeight = 20;
    }
};

} // namespace lxtest
