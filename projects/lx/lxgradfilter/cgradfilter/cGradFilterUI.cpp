#include "cGradFilterUI.h"

#include "GradFilterKeys.h"
#include "GradFilterMarkers.h"

namespace allplugins {

namespace {
const wchar_t* const kFilterPage = L"Page1W";
const wchar_t* const kColourPage = L"Page2W";
const wchar_t* const kInfoPage = L"Page3W";
} // namespace

void cGradFilterUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    LXPage page = settingsPage();
    if (!page)
        return; // no parameter set, monitor or page builder: nothing to build

    // A look is written on the first build only: when the host already holds its values
    // (a page built again, a project opened), they are the user's and stay. Asked before
    // the colour pickers exist, which give their keys values of their own.
    ParamPreset* chosen = m_Looks.getPreset(std::to_wstring(m_Params->getInt(gradfilter::kPreset)));
    const bool firstBuild = chosen && !chosen->anyKeyHeld(m_Params);

    const tplugin::cRect pageRect{9.0f, 0.5f, 31.0f, 5.5f};
    // The tabs show kFilterPage, kColourPage and kInfoPage.
    addPageFrame(page, {.tabs = {masterTab({.caption = L"GradFilter", .pageRect = pageRect}),
                                 numberedTab({.key = L"colors", .caption = L"colors", .pageRect = pageRect, .flag = 1}),
                                 infoTab({.row = 3.5f, .number = 3, .pageRect = pageRect})},
                        .backdrop = {0, 0, 40, 6}});
    addInfoLogo(page, kInfoPage);
    addFilterControls(page);
    addColourControls(page);
    if (firstBuild)
        applyChosenPreset();
    addInfoLabels(page, {.page = kInfoPage, .column = 1, .width = 28.5f});
    setInfoTexts({.spare1 = L"openGL plugin. System requirements apply. "});
    addLineHandles(page);
    addMeasureAndBorders();
}

void cGradFilterUI::addFilterControls(LXPage& page)
{
    page.label({.control = L"Page1W_textFilter", .key = L"tFilter", .rect = {0, 0.2f, 11, 0.7f}, .text = L"FILTERS"});
    page.slider({.control = L"Page1W_strengthC",
                 .key = gradfilter::kStrength,
                 .rect = {11, 1, 6, 2},
                 .caption = L"strength",
                 .unit = L"%",
                 .initial = 100,
                 .minimum = 1,
                 .maximum = 150,
                 .digits = 3,
                 .decimals = 0,
                 .smallStep = 0.02f,
                 .largeStep = 0.02f});
    page.menu({.control = L"Page1W_presetC",
               .key = gradfilter::kPreset,
               .rect = {0, 1, 11, 2},
               .items = GradFilterLooks::menuTexts(),
               .selected = 0});
}

void cGradFilterUI::addColourControls(LXPage& page)
{
    page.menu({.control = L"Page2W_blendModeC",
               .key = gradfilter::kBlendMode,
               .rect = {0, 4, 1, 0.8f},
               .items = {L".", L"1", L"2", L"3", L"4", L"5", L"6", L"7"},
               .selected = 0});
    const wchar_t* const captions[4] = {L"top", L"upper split", L"lower split", L"bottom"};
    for (int n = 0; n < 4; ++n) {
        const std::wstring number = std::to_wstring(n + 1);
        const float x = 1.0f + 7.25f * static_cast<float>(n);
        page.colour({.control = L"Page2W_col" + number + L"C",
                     .key = gradfilter::kColours[n],
                     .rect = {x, 0, 7, 5},
                     .initial = cColour(0.5f, 1.0f, 1.0f)});
        page.label({.control = L"Page2W_TextLabelcol" + number + L"C",
                    .key = L"textLabelcol" + number,
                    .rect = {x, 4, 7, 0.8f},
                    .text = captions[n]});
    }
}

void cGradFilterUI::addLineHandles(LXPage& page)
{
    // Centred pads in picture pixels from the centre, a quarter of the height above and
    // below it at first. No toggle or fields on the page: the lines are set on the monitor.
    struct Handle {
        const wchar_t* name;
        float row;
        float defaultY;
        XYControlRenderer* marker;
    };
    const Handle handles[] = {
        {gradfilter::kTopLine, 2.0f, -25.0f, new cGradFilterTopLineMarker()},
        {gradfilter::kBottomLine, 1.0f, 25.0f, new cGradFilterBottomLineMarker()},
    };
    for (const Handle& h : handles)
        page.xyPad({.name = h.name,
                    .page = kFilterPage,
                    .column = 17,
                    .row = h.row,
                    .toggleWidth = 0,
                    .fieldWidth = 0,
                    .digits = 4,
                    .decimals = 0,
                    .defaultX = 0,
                    .defaultY = h.defaultY,
                    .defaultsInPercent = true,
                    .centred = true,
                    .selected = false,
                    .radius = 20,
                    .marker = h.marker});
}

void cGradFilterUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    if (!m_Params)
        return;
    if (key == gradfilter::kPreset)
        applyChosenPreset();
    // Only a line's height means something: a handle dragged sideways goes back to the
    // vertical centre line.
    for (const wchar_t* line : {gradfilter::kTopLine, gradfilter::kBottomLine})
        if (key == xyPadXKey(line))
            m_Params->setFloat(key, 0.0f);
    refreshXYControls(L"");
}

void cGradFilterUI::applyChosenPreset()
{
    if (m_Params)
        m_Looks.applyPreset(m_Params, std::to_wstring(m_Params->getInt(gradfilter::kPreset)));
}

} // namespace allplugins
