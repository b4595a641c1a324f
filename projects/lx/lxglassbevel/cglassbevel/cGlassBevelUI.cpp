/*
 * Builds the glass bevel's pages, puts its three handles on the monitor and keeps them coupled
 * while they are dragged. The shared state is m_Pane, the pane's size as measured after the
 * previous change. onParamChange hands it to followCorner, which needs the size from before the
 * change, and only then measures anew; drawOverlayWidget takes the bevel width from it.
 * onSetSettings has to measure once itself, after the pads are made.
 */
#include "cGlassBevelUI.h"

#include <algorithm>
#include <cmath>

#include "GlassBevelKeys.h"
#include "GlassBevelMarkers.h"
#include "lxos/KeyState.h"
#include "ui/HostOptions.h"

namespace allplugins {

namespace {
// Serves both as the colour control's initial value and as the fallback in onSetSettings, so the
// two cannot drift apart.
const cColour kDefaultTint(0.5f, 1.0f, 1.0f);
} // namespace

void cGlassBevelUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    LXPage page = settingsPage();
    if (page) {
        // The pane leaves the picture outside it transparent; the host is not to take the
        // result's alpha as a key.
        m_Params->setBool(kResultHasKey, false);
        const tplugin::cRect settingsArea{9, 0, 30.5f, 6};
        addPageFrame(page, {.tabs = {masterTab({.caption = L"GlassBevel", .pageRect = settingsArea}),
                                     numberedTab({.key = L"xtra", .caption = L"more", .pageRect = settingsArea}),
                                     infoTab({.number = 3, .pageRect = tplugin::cRect{9, 0.5f, 30.5f, 5}})},
                            .backdrop = {0, 0, 40, 6}});
        addInfoLabels(page, {.page = L"Page3W", .column = 1, .width = 28.5f});
        setInfoTexts({.spare1 = L"openGL plugin. System requirements apply. "});
        addSettingsControls(page);
    }
    // The handles, the tint and the measure are set up even where no page can be shown.
    addHandles(page);
    // Reading and writing back keeps a stored tint as it is and fills in the default for a missing
    // one. The renderer, whose own fallback is white, thus finds the key even where no page made
    // the control.
    m_Params->setColour(glassbevel::kTint, m_Params->getColour(glassbevel::kTint, kDefaultTint));
    addMeasureAndBorders();
    // Comes after addHandles, since it reads the pads' values. Without it m_Pane would still be
    // all zeros, and the first drag in move mode would write the other corner with a width of 0.
    updateGlassGeometry();
}

// The sliders work in page units that paneFrame and the renderer scale down, so a change of range
// here changes the reach of the effect there. The initial squash of 10, for instance, becomes a
// shift of 0.1 of the picture.
void cGlassBevelUI::addSettingsControls(LXPage& page)
{
    using namespace glassbevel;
    page.label(
        {.control = L"Page1W_textDistortC", .key = L"textDistort", .rect = {0, 1, 9, 0.8f}, .text = L"Distortion"});
    page.slider({.control = L"Page1W_RfrctC",
                 .key = kSquash,
                 .rect = {0, 2, 5, 1},
                 .caption = L"squash",
                 .initial = 10,
                 .minimum = 0,
                 .maximum = 20,
                 .digits = 3,
                 .decimals = 2,
                 .smallStep = 0.02f,
                 .largeStep = 0.02f});
    page.slider({.control = L"Page1W_sliC",
                 .key = kSlice,
                 .rect = {0, 3, 5, 1},
                 .caption = L"slice",
                 .initial = 2,
                 .minimum = -5,
                 .maximum = 5,
                 .digits = 1,
                 .decimals = 2,
                 .smallStep = 0.02f,
                 .largeStep = 0.02f});
    // The steps are finer than for squash and slice because the range is short: at either end the
    // bend shifts the texture by only 0.005.
    page.slider({.control = L"Page1W_cropC",
                 .key = kBend,
                 .rect = {0, 4, 5, 1},
                 .caption = L"bend",
                 .initial = -0.5f,
                 .minimum = -1,
                 .maximum = 1,
                 .digits = 0,
                 .decimals = 2,
                 .smallStep = 0.005f,
                 .largeStep = 0.005f});
    page.label(
        {.control = L"Page1W_textRefractC", .key = L"textRefract", .rect = {6, 2, 3, 0.8f}, .text = L"refraction"});
    // Starts switched off; the renderer's fallback of true counts only when the key is missing.
    page.toggle({.control = L"Page1W_secondaryC",
                 .key = kHighlight,
                 .initial = false,
                 .rect = {18, 3, 4, 1},
                 .caption = L"highlight",
                 .flag = 1});
    // Divided by 100 in the renderer, the range gives h from 0.25 to 0.99, so a vertex with the
    // factor 0.5 gets an alpha between 0.125 and 0.495.
    page.slider({.control = L"Page1W_hlightC",
                 .key = kHighlightBrightness,
                 .rect = {22, 3, 7, 1},
                 .caption = L"highlight brightness",
                 .initial = 85,
                 .minimum = 25,
                 .maximum = 99,
                 .digits = 2,
                 .decimals = 0});
    // At 1 the renderer's d is 0.99 and the strips are all but black; at 99 it is 0.01 and the
    // outer edge is nearly white.
    page.slider({.control = L"Page1W_drkC",
                 .key = kBevelBrightness,
                 .rect = {22, 4, 7, 1},
                 .caption = L"bevel brightness",
                 .initial = 85,
                 .minimum = 1,
                 .maximum = 99,
                 .digits = 2,
                 .decimals = 0});
    page.colour({.control = L"Page1W_tintC", .key = kTint, .rect = {10, 0.5f, 7, 5}, .initial = kDefaultTint});
    page.label({.control = L"Page1W_TextLabelTintC",
                .key = L"extLabelTint",
                .rect = {10, 4.5f, 7, 0.8f},
                .text = L"Tint glass color"});

    // One radio group: the first member names no group, the others name the first.
    const std::wstring group = L"Page1W_dblImageM2C";
    // The renderer never reads the key of "single": choosing it works by leaving the three modes
    // off, so no second image is drawn. Mode 2 is the one selected at first.
    page.radioGroup(
        {{.control = group,
          .key = kDoubleImageMode2,
          .initial = true,
          .rect = {7, 4, 1, 1},
          .caption = L"2",
          .flag = 1},
         {.control = L"Page1W_extraC", .key = kSingleImage, .rect = {6, 3, 3, 1}, .caption = L"single", .flag = 1},
         {.control = L"Page1W_dblImageM1C", .key = kDoubleImageMode1, .rect = {6, 4, 1, 1}, .caption = L"1"},
         {.control = L"Page1W_dblImageM3C", .key = kDoubleImageMode3, .rect = {8, 4, 1, 1}, .caption = L"3"}});
}

void cGlassBevelUI::addHandles(LXPage& page)
{
    using namespace glassbevel;
    struct Handle {
        const wchar_t* name;
        float row;
        float defaultX, defaultY; // percent of the picture
        const wchar_t* tag;
    };
    // Y counts from the top of the picture, so the bottom-left corner has the larger Y.
    const Handle corners[] = {
        {kBottomLeftPad, 1.5f, 10, 90, L""},
        {kTopRightPad, 2.5f, 90, 10, L"LX"},
    };
    // Both corners share one painter; the page owns it.
    XYControlRenderer* cornerMarker = new cGlassBevelCornerMarker();
    auto add = [&](const Handle& h, XYControlRenderer* marker) {
        page.xyPad({.name = h.name,
                    .page = L"Page2W",
                    .column = 0,
                    .row = h.row,
                    .toggleWidth = 5,
                    .fieldWidth = 3,
                    .digits = 4,
                    .decimals = 0,
                    .tag = h.tag,
                    .defaultX = h.defaultX,
                    .defaultY = h.defaultY,
                    .defaultsInPercent = true,
                    .radius = 20,
                    .marker = marker});
    };
    for (const Handle& corner : corners)
        add(corner, cornerMarker);
    // With the right corner at 90 percent, an X of 88 makes the first bevel 2 percent of the
    // picture's width, 20 pixels of 1000. The Y of 50 is the middle between the corners, where
    // followCorner also puts it.
    add({kInnerEdgePad, 3.5f, 88, 50, L""}, new cGlassBevelInnerEdgeMarker());
}

void cGlassBevelUI::updateGlassGeometry()
{
    if (m_Params)
        m_Pane = glassbevel::measurePane(*m_Params);
}

void cGlassBevelUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    if (!m_Params)
        return;
    // The keys are polled at each change, so pressing or letting go of one in the middle of a drag
    // switches between moving and resizing from the next change on.
    const bool moveWhole = lxos::isKeyDown(lxos::eKey::F9) || lxos::isKeyDown(lxos::eKey::X);
    // Must run before the pane is measured again. When resizing with the right corner at 900, a
    // bevel of 20 and the left corner last at 839, the stored width is 61; a step to 845 comes
    // within 60 of the right edge, so the right corner goes to 906 and the inner handle to 886.
    glassbevel::followCorner(*m_Params, key, m_Pane, moveWhole);
    // Runs for every key, not just the corners: followCorner ignores the inner handle, and
    // measuring here is how dragging that handle changes the bevel width.
    updateGlassGeometry();
    // followCorner may have moved handles other than the one being dragged.
    refreshXYControls(std::wstring());
}

void cGlassBevelUI::drawOverlayWidget(cPtr<tplugin::iWidget> overlay)
{
    if (!overlay)
        return;
    using namespace glassbevel;
    // Without a parameter set each value reads as 0, and the outline shrinks to a point at the
    // origin.
    auto read = [&](const std::wstring& key) { return m_Params ? m_Params->getFloat(key, 0.0f) : 0.0f; };
    const float blx = read(xyPadXKey(kBottomLeftPad)), bly = read(xyPadYKey(kBottomLeftPad));
    const float trx = read(xyPadXKey(kTopRightPad)), try_ = read(xyPadYKey(kTopRightPad));
    // Swapped corners still give a proper outline.
    const float x = std::min(blx, trx), y = std::min(bly, try_);
    const float dx = std::fabs(trx - blx), dy = std::fabs(try_ - bly);
    overlay->drawRect(x, y, dx, dy, cColour(1.0f, 0.0f, 0.0f));
    // The corners are read afresh, but the bevel is the one measured after the last change. For a
    // pane of 800 by 400 and a bevel of 20 the inner outline is 760 by 360; a negative bevel puts
    // it outside the outer one.
    const float b = m_Pane.bevel;
    // A bevel wider than half the pane leaves no inner edge to outline.
    if (dx - 2.0f * b >= 0.0f && dy - 2.0f * b >= 0.0f)
        overlay->drawRect(x + b, y + b, dx - 2.0f * b, dy - 2.0f * b, cColour(0.0f, 1.0f, 0.0f));
}

} // namespace allplugins
