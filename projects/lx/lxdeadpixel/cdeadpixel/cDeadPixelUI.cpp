#include "cDeadPixelUI.h"

#include "DeadPixelMarker.h"
#include "DeadPixelPointers.h"

namespace allplugins {

namespace {
using torvane::cColour;
using tplugin::cRect;

// Captions of the enable toggles.
const wchar_t* const kEnabledCaption = L">";
const wchar_t* const kDisabledCaption = L"\u00B7";
} // namespace

void cDeadPixelUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    m_Params->setBool(L"ResultHasKey", true);
    writeInfoTexts();
    if (cPtr<tplugin::iUiBuilder> builder = pageBuilder())
        buildPage(*builder);
    addMeasureAndBorders();
}

void cDeadPixelUI::writeInfoTexts()
{
    m_Params->setString(L"spare1", L"Dead-pixel repair: up to eight marked pixels");
    m_Params->setString(L"spare2", L"Lumivex");
    m_Params->setString(L"version", L"version 1.0");
}

void cDeadPixelUI::buildPage(tplugin::iUiBuilder& builder)
{
    builder.addBox(L"MeasureMe", cRect{0, 0, 40, 40}, cColour::kDarkGrey);
    builder.addToggle(L"Page1B", L"Text", true, L"Page1B", L"Page1W", cRect{1, 1, 7, 1}, L"Identify dead pixels", 1);
    builder.addToggle(L"Page2B", L"info", false, L"Page1B", L"Page2W", cRect{1, 3, 7, 1}, L"info", 0);
    builder.addToggle(L"Page3B", L"help", false, L"Page1B", L"Page3W", cRect{1, 2, 7, 1}, L"help", 0);
    for (const wchar_t* page : {L"Page1W", L"Page2W", L"Page3W"})
        builder.addBox(page, cRect{9, 0, 80, 8}, cColour::kDarkGrey);
    builder.addLabel(L"Page3W_help1", L"help1", cRect{1, 1, 27.5f, 1},
                     L"Each X pointer can be individually enabled or disabled.");
    builder.addLabel(L"Page3W_help2", L"help2", cRect{1, 2, 27.5f, 1},
                     L"toggle controls allow population of surrounding pixels. ");
    builder.addLabel(L"Page2W_spare1", L"spare1", cRect{1, 1, 27.5f, 1}, L"");
    builder.addLabel(L"Page2W_spare2", L"spare2", cRect{1, 2, 27.5f, 1}, L"");
    builder.addLabel(L"Page2W_version", L"version", cRect{1, 3, 27.5f, 1}, L"");
    writeInfoTexts();

    for (const DeadPixelPointer& pointer : kDeadPixelPointers) {
        XYControl* pad = addXYControl(pointer.name, pointer.column, pointer.row, 20, 4, 0, false, false,
                                      new MyXYControlRenderer(pointer.colour, pointer.edgeColour));
        pad->m_Page = L"Page1W";
        pad->m_DefaultX = pointer.defaultX;
        pad->m_DefaultY = pointer.defaultY;
        pad->m_Magnifier = true;
        pad->m_MagnifierSize = 10;
        pad->m_Zoom = 30.0f;
        pad->m_SliderWidth = 4;
        attachXYControl(pad);
    }
    for (const DeadPixelPointer& pointer : kDeadPixelPointers)
        builder.addBox(pointer.swatchBox, cRect{pointer.column, pointer.row, 1, 1}, pointer.swatchColour);
    for (const DeadPixelPointer& pointer : kDeadPixelPointers) {
        const std::wstring key = pointer.enableKey;
        const float column = pointer.gridSet == GridSet::Left ? 0.4f : 26.4f;
        builder.addToggle(L"Page1W_" + key + L"C", key, false, L"", L"", cRect{column, pointer.row, 0.8f, 1},
                          kDisabledCaption, 1);
    }
    for (GridSet set : {GridSet::Left, GridSet::Right}) {
        const float firstColumn = set == GridSet::Left ? 13.5f : 39.5f;
        for (int n = 1; n <= kGridPositions; ++n) {
            if (n == kGridCentre)
                continue;
            const std::wstring key = gridToggleKey(set, n);
            const cRect rect{firstColumn + static_cast<float>((n - 1) % 5), 1.5f + static_cast<float>((n - 1) / 5),
                             1, 1};
            builder.addToggle(L"Page1W_" + key + L"C", key, false, L"", L"", rect, L"+", 0);
        }
    }
    builder.addBox(L"Page1W_kk", cRect{15.5f, 2.5f, 1, 1}, cColour::kBlack);
    builder.addBox(L"Page1W_mm", cRect{41.5f, 2.5f, 1, 1}, cColour::kBlack);
    builder.addMenu(L"Page2W_FormatSelectorC", L"FormatSelector", cRect{1, 4, 27.5f, 1},
                    {L"YUV 8 bit", L"YUV 10 bit", L"RGB 8 bit", L"RGB 16 bit"}, 0);
}

void cDeadPixelUI::setCurrentFrame(int frame)
{
    LXBasePluginUI::setCurrentFrame(frame);
    if (!m_Params)
        return;
    for (const DeadPixelPointer& pointer : kDeadPixelPointers) {
        const bool enabled = m_Params->getBool(pointer.enableKey, true);
        m_Params->setString(pointer.enableKey, enabled ? kEnabledCaption : kDisabledCaption);
    }
}

} // namespace allplugins
