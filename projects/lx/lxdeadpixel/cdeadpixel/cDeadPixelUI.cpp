/*
 * Builds the page on which up to eight dead pixels are marked, and keeps the enable toggles'
 * captions in step with their state. The page is made once the base class has taken the
 * parameters, largely by loops over the pointer table and the grid positions, so its keys are the
 * ones the render reads. Later, each call of setCurrentFrame reads the enable states back and
 * rewrites the captions.
 */
#include "cDeadPixelUI.h"

#include "DeadPixelKeys.h"
#include "DeadPixelMarker.h"
#include "DeadPixelPointers.h"

namespace allplugins {

namespace {
using torvane::cColour;

// Captions of the enable toggles.
const wchar_t* const kEnabledCaption = L">";
const wchar_t* const kDisabledCaption = L"\u00B7";
} // namespace

void cDeadPixelUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    // The base class goes first, since m_Params is tested next; the argument is moved from and
    // must not be used again.
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    // Done outside the page branch, so the texts are set even when there is no page.
    writeInfoTexts();
    if (LXPage page = settingsPage())
        buildPage(page);
    addMeasureAndBorders();
}

void cDeadPixelUI::writeInfoTexts()
{
    setInfoTexts(
        {.spare1 = L"Dead-pixel repair: up to eight marked pixels", .spare2 = L"Lumivex", .version = L"version 1.0"});
}

void cDeadPixelUI::buildPage(LXPage& page)
{
    // All three tabs get this same area, so their pages take the same place.
    const tplugin::cRect pageRect{9, 0, 80, 8};
    addPageFrame(
        page, {.tabs = {numberedTab({.number = 1,
                                     .key = L"Text",
                                     .caption = L"Identify dead pixels",
                                     .row = 1,
                                     .pageRect = pageRect,
                                     .flag = 1}),
                        infoTab({.row = 3, .pageRect = pageRect}),
                        numberedTab({.number = 3, .key = L"help", .caption = L"help", .row = 2, .pageRect = pageRect})},
               .backdrop = {},
               .pageColour = cColour::kDarkGrey});
    page.label({.control = L"Page3W_help1",
                .key = L"help1",
                .rect = {1, 1, 27.5f, 1},
                .text = L"Each X pointer can be individually enabled or disabled."});
    page.label({.control = L"Page3W_help2",
                .key = L"help2",
                .rect = {1, 2, 27.5f, 1},
                .text = L"toggle controls allow population of surrounding pixels. "});
    addInfoLabels(page, {.page = L"Page2W", .column = 1, .width = 27.5f});
    // Written again now that the info labels have been added.
    writeInfoTexts();

    // Each pad gets a marker object of its own, as the colours differ from pointer to pointer. The
    // pad's name is also what the render passes to xyPadXKey and xyPadYKey, so it cannot be
    // changed on one side alone.
    for (const DeadPixelPointer& pointer : kDeadPixelPointers)
        page.xyPad({.name = pointer.name,
                    .page = L"Page1W",
                    .column = pointer.column,
                    .row = pointer.row,
                    .fieldWidth = 4,
                    .digits = 4,
                    .defaultX = pointer.defaultX,
                    .defaultY = pointer.defaultY,
                    .radius = 20,
                    .marker = new cDeadPixelMarker(pointer.colour, pointer.edgeColour),
                    .magnifier = true,
                    .magnifierSize = 10,
                    .zoom = 30});
    // The swatch takes the one cell at the pad's own column and row.
    for (const DeadPixelPointer& pointer : kDeadPixelPointers)
        page.box(
            {.name = pointer.swatchBox, .rect = {pointer.column, pointer.row, 1, 1}, .colour = pointer.swatchColour});
    for (const DeadPixelPointer& pointer : kDeadPixelPointers) {
        const std::wstring key = pointer.enableKey;
        // Both values lie 0.4 to the right of the pads' columns, 0 and 26; move them together with
        // the table.
        const float column = pointer.gridSet == GridSet::Left ? 0.4f : 26.4f;
        page.toggle({.control = L"Page1W_" + key + L"C",
                     .key = key,
                     .rect = {column, pointer.row, 0.8f, 1},
                     .caption = kDisabledCaption,
                     .flag = 1});
    }
    // The toggles are laid out like the pixels they fill, five to a row, with the same division
    // and remainder as gridOffsetX and gridOffsetY. On the left, n = 1 sits at (13.5, 1.5) and n =
    // 15 at (17.5, 3.5).
    for (GridSet set : {GridSet::Left, GridSet::Right}) {
        const float firstColumn = set == GridSet::Left ? 13.5f : 39.5f;
        for (int n = 1; n <= kGridPositions; ++n) {
            // The centre has no toggle because an enabled pointer's own pixel is filled without
            // one.
            if (n == kGridCentre)
                continue;
            const std::wstring key = gridToggleKey(set, n);
            const tplugin::cRect rect{firstColumn + static_cast<float>((n - 1) % 5),
                                      1.5f + static_cast<float>((n - 1) / 5), 1, 1};
            page.toggle({.control = L"Page1W_" + key + L"C", .key = key, .rect = rect, .caption = L"+"});
        }
    }
    // Fills the gap left for n = 8: 13.5 + 2 across and 1.5 + 1 down. The right grid's box follows
    // in the same way from 39.5.
    page.box({.name = L"Page1W_kk", .rect = {15.5f, 2.5f, 1, 1}, .colour = cColour::kBlack});
    page.box({.name = L"Page1W_mm", .rect = {41.5f, 2.5f, 1, 1}, .colour = cColour::kBlack});
    page.menu({.control = L"Page2W_FormatSelectorC",
               .key = deadpixel::kFormat,
               .rect = {1, 4, 27.5f, 1},
               .items = {L"YUV 8 bit", L"YUV 10 bit", L"RGB 8 bit", L"RGB 16 bit"}});
}

// The toggles are built with the disabled caption whatever their state, so this is where an
// enabled one gets its ">".
void cDeadPixelUI::setCurrentFrame(int frame)
{
    LXBasePluginUI::setCurrentFrame(frame);
    if (!m_Params)
        return;
    for (const DeadPixelPointer& pointer : kDeadPixelPointers) {
        // The state is read before the caption is written under the same key. The fallback, true,
        // must agree with the render's, or the caption would contradict the repair.
        const bool enabled = m_Params->getBool(pointer.enableKey, true);
        m_Params->setString(pointer.enableKey, enabled ? kEnabledCaption : kDisabledCaption);
    }
}

} // namespace allplugins
