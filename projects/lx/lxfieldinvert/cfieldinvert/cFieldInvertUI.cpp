#include "cFieldInvertUI.h"

#include "FieldInvertKeys.h"
#include "ui/HostOptions.h"

namespace allplugins {

void cFieldInvertUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    // Frames are independent of each other: the host may render them in several processes.
    m_Params->setBool(kForceSingleRenderProcess, false);
    m_Params->setBool(kResultHasKey, true);
    if (LXPage page = settingsPage()) {
        const tplugin::cRect pageRect{9, 0.5f, 31, 5};
        addPageFrame(page, {.tabs = masterAndInfoTabs({.caption = L"field Invert", .pageRect = pageRect},
                                                      {.row = 2.5f, .key = L"+", .pageRect = pageRect})});
        const std::wstring group = L"Page1W_spatial";
        page.radioGroup(
            {{.control = group,
              .key = fieldinvert::kSpatial,
              .initial = true,
              .rect = {0, 1, 8, 1},
              .caption = L"spatial"},
             {.control = L"Page1W_temporal",
              .key = fieldinvert::kTemporal,
              .rect = {0, 2, 8, 1},
              .caption = L"temporal"},
             {.control = L"Page1W_both", .key = fieldinvert::kBoth, .rect = {0, 3, 8, 1}, .caption = L"both"}},
            L"spatial");
        addInfoLabels(page, {.page = L"Page2W", .column = 1, .width = 28.5f});
        setInfoTexts(
            {.spare1 = L"Field invert: swap the fields, move them a line, or both", .version = L"FieldInvert 1.0"});
        addMeasureAndBorders();
    }
}

} // namespace allplugins
