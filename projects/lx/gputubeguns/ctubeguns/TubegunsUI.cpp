#include "TubegunsUI.h"

#include <initializer_list>
#include <vector>

#include "TubegunsMarkers.h"
#include "TubegunsRestPositions.h"
#include "lxos/KeyState.h"
#include "ui/BuiltinPictures.h"

namespace allplugins {

using tplugin::cRect;

namespace {
// The step of one press of a scale nudge button.
constexpr double kScaleNudge = 0.0001;

// The caption of the wide reset buttons is blank: a help label lies over them.
const wchar_t* const kResetHelp = L"Control+Click to reset all";

struct ChannelPad {
    const wchar_t* name;
    float column, row;
    XYControlRenderer* (*makeMarker)();
    float defaultX, defaultY;
    const wchar_t* animationTag;
};

template <class Marker>
XYControlRenderer* makeMarker()
{
    return new Marker();
}
} // namespace

void cTubegunsUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    cPtr<tplugin::iUiBuilder> builder = pageBuilder();
    if (!builder)
        return;
    addFrameAndTabs(*builder);
    attachImageControl(addImageToBox(logoBitmap(), L"Page3W", 0.0f, 0.0f, 3.0f, 1.0f, cColour::kBlack, true));
    addRotateAndScaleControls(*builder);
    addInfoLabels(*builder);
    addResetButtons(*builder);
    addChannelPads();
    addHelpLabels(*builder);
    m_Params->setString(L"spare1", L"openGL GPU plugin. System requirements apply.");
    addChannelColourBoxes(*builder);
    addMeasureAndBorders();
}

void cTubegunsUI::addFrameAndTabs(tplugin::iUiBuilder& builder)
{
    m_Params->setBool(L"ForceSingleRenderProcess", true);
    m_Params->setBool(L"ResultHasKey", true);
    builder.addBox(L"MeasureMe", cRect{0.0f, 0.0f, 40.0f, 40.0f}, cColour::kDarkGrey);
    builder.addBox(L"masterBG", cRect{0.0f, 0.0f, 9.0f, 6.0f}, cColour::kBlack);
    builder.addToggle(L"master", L"Tubeguns", true, L"settings", L"Page1W", cRect{1.0f, 1.5f, 7.0f, 1.0f},
                      L"position", 1);
    builder.addToggle(L"Page2B", L"advanced", false, L"master", L"Page2W", cRect{1.0f, 2.5f, 7.0f, 1.0f},
                      L"rotate & scale", 0);
    builder.addToggle(L"Page3B", L"+", false, L"master", L"Page3W", cRect{1.0f, 4.5f, 7.0f, 1.0f}, L"info", 0);
    for (const wchar_t* page : {L"Page1W", L"Page2W", L"Page3W"})
        builder.addBox(page, cRect{9.0f, 0.5f, 31.0f, 5.0f}, cColour::kBlack);
}

void cTubegunsUI::addRotateAndScaleControls(tplugin::iUiBuilder& builder)
{
    struct Rotation {
        const wchar_t* control;
        const wchar_t* key;
        float row;
    };
    const Rotation rotations[] = {
        {L"Page2W_aRotateR", L"RotateR", 1.0f},
        {L"Page2W_aRotateG", L"RotateG", 2.0f},
        {L"Page2W_aRotateB", L"RotateB", 3.0f},
    };
    for (const Rotation& r : rotations)
        builder.addSlider(r.control, r.key, cRect{7.0f, r.row, 6.0f, 1.0f}, L"", r.key, L"", 0.0f, -1.0f, 1.0f, 1, 4,
                          0.0001f, 0.0001f);

    auto addScale = [&](const wchar_t* control, const wchar_t* key, float row, const wchar_t* caption) {
        builder.addSlider(control, key, cRect{20.0f, row, 6.0f, 1.0f}, L"", caption, L"", 1.0f, 0.99f, 1.01f, 1, 5,
                          0.000001f, 0.000001f);
    };
    addScale(L"Page2W_azoomR", L"zoomR", 1.0f, L"scale R");
    builder.addButton(L"Page2W_aR+", L"R+", cRect{26.0f, 1.0f, 1.0f, 1.0f}, L"+");
    builder.addButton(L"Page2W_aR-", L"R-", cRect{19.0f, 1.0f, 1.0f, 1.0f}, L"-");
    addScale(L"Page2W_azoomB", L"zoomB", 3.0f, L"scale B");
    builder.addButton(L"Page2W_aB+", L"B+", cRect{26.0f, 3.0f, 1.0f, 1.0f}, L"+");
    builder.addButton(L"Page2W_aB-", L"B-", cRect{19.0f, 3.0f, 1.0f, 1.0f}, L"-");
}

void cTubegunsUI::addInfoLabels(tplugin::iUiBuilder& builder)
{
    builder.addLabel(L"Page3W_spare1", L"spare1", cRect{0.0f, 1.0f, 29.5f, 1.0f}, L"");
    builder.addLabel(L"Page3W_spare2", L"spare2", cRect{0.0f, 2.0f, 29.5f, 1.0f}, L"");
    builder.addLabel(L"Page3W_version", L"version", cRect{0.0f, 3.0f, 29.5f, 1.0f}, L"");
}

void cTubegunsUI::addResetButtons(tplugin::iUiBuilder& builder)
{
    struct ResetButton {
        const wchar_t* control;
        const wchar_t* key;
        cRect rect;
        const wchar_t* caption;
    };
    const ResetButton buttons[] = {
        {L"Page1W_ResetR", L"resetAll", {0.0f, 1.8f, 5.0f, 1.2f}, L" "},
        {L"Page1W_aRReset", L"RReset", {5.0f, 1.0f, 1.0f, 1.0f}, L"."},
        {L"Page1W_aGReset", L"GReset", {5.0f, 2.0f, 1.0f, 1.0f}, L"."},
        {L"Page1W_aBReset", L"BReset", {5.0f, 3.0f, 1.0f, 1.0f}, L"."},
        {L"Page2W_ResetR", L"resetAllRot", {0.0f, 1.8f, 5.0f, 1.2f}, L" "},
        {L"Page2W_aRReset", L"RResetRot", {5.0f, 1.0f, 1.0f, 1.0f}, L"."},
        {L"Page2W_aGReset", L"GResetRot", {5.0f, 2.0f, 1.0f, 1.0f}, L"."},
        {L"Page2W_aBReset", L"BResetRot", {5.0f, 3.0f, 1.0f, 1.0f}, L"."},
    };
    for (const ResetButton& b : buttons)
        builder.addButton(b.control, b.key, b.rect, b.caption);
}

void cTubegunsUI::addChannelPads()
{
    // Made in the order red, blue, green: the overlay draws their markers in this order.
    const ChannelPad pads[] = {
        {L"red", 7.0f, 1.0f, &makeMarker<MyXYControlRendererRed>, -25.0f, 3.0f, L"RedXY"},
        {L"blue", 7.0f, 3.0f, &makeMarker<MyXYControlRendererBlue>, 25.0f, 2.0f, L"BlueXY"},
        {L"green", 7.0f, 2.0f, &makeMarker<MyXYControlRendererGreen>, 0.0f, -30.0f, L"GreenXY"},
    };
    for (const ChannelPad& p : pads) {
        // Positions count from the picture centre, in whole pixels.
        XYControl* pad = addXYControl(p.name, p.column, p.row, 20, 4, 0, false, true, p.makeMarker());
        pad->m_Page = L"Page1W";
        pad->m_DefaultX = p.defaultX;
        pad->m_DefaultY = p.defaultY;
        pad->m_Radius = 10;
        pad->m_ToggleWidth = 3;
        pad->m_SliderWidth = 4;
        pad->m_AnimTag = p.animationTag;
        attachXYControl(pad);
    }
}

void cTubegunsUI::addHelpLabels(tplugin::iUiBuilder& builder)
{
    builder.addLabel(L"Page1W_help1", L"help1", cRect{0.2f, 2.0f, 4.6f, 0.8f}, kResetHelp);
    builder.addLabel(L"Page2W_help1", L"helpP2", cRect{0.2f, 2.0f, 4.6f, 0.8f}, kResetHelp);
}

void cTubegunsUI::addChannelColourBoxes(tplugin::iUiBuilder& builder)
{
    struct ColourBox {
        const wchar_t* name;
        float column, row;
        const cColour& colour;
    };
    // The second tab has no green box beside the scales: green has no scale.
    const ColourBox boxes[] = {
        {L"Page1W_aa", 18.0f, 1.1f, cColour::kRed},   {L"Page1W_bb", 18.0f, 2.1f, cColour::kGreen},
        {L"Page1W_cc", 18.0f, 3.1f, cColour::kBlue},  {L"Page1W_aaa", 6.0f, 1.1f, cColour::kRed},
        {L"Page1W_bbb", 6.0f, 2.1f, cColour::kGreen}, {L"Page1W_ccc", 6.0f, 3.1f, cColour::kBlue},
        {L"Page2W_aa", 18.0f, 1.1f, cColour::kRed},   {L"Page2W_cc", 18.0f, 3.1f, cColour::kBlue},
        {L"Page2W_aaa", 6.0f, 1.1f, cColour::kRed},   {L"Page2W_bbb", 6.0f, 2.1f, cColour::kGreen},
        {L"Page2W_ccc", 6.0f, 3.1f, cColour::kBlue},
    };
    for (const ColourBox& b : boxes)
        builder.addBox(b.name, cRect{b.column, b.row, 1.0f, 0.8f}, b.colour);
}

void cTubegunsUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    if (m_Params && !applyReset(key))
        applyNudge(key);
    if (m_Monitor && lxos::isKeyDown(lxos::eKey::Shift))
        m_Monitor->refresh();
}

bool cTubegunsUI::applyReset(const std::wstring& key)
{
    struct Write {
        const wchar_t* key;
        float value;
    };
    struct Reset {
        const wchar_t* key;
        std::vector<Write> writes;
    };
    // The rest positions, not the page defaults; "resetAll" also returns both scales to 1
    // and leaves the rotations alone.
    static const Reset resets[] = {
        {L"RReset", {{L"red.x", kRedRestX}, {L"red.y", kRedRestY}}},
        {L"GReset", {{L"green.x", kGreenRestX}, {L"green.y", kGreenRestY}}},
        {L"BReset", {{L"blue.x", kBlueRestX}, {L"blue.y", kBlueRestY}}},
        {L"resetAll",
         {{L"red.x", kRedRestX}, {L"red.y", kRedRestY}, {L"green.x", kGreenRestX}, {L"green.y", kGreenRestY},
          {L"blue.x", kBlueRestX}, {L"blue.y", kBlueRestY}, {L"zoomR", 1.0f}, {L"zoomB", 1.0f}}},
        {L"resetAllRot", {{L"RotateG", 0.0f}, {L"RotateR", 0.0f}, {L"RotateB", 0.0f}}},
        {L"RResetRot", {{L"RotateR", 0.0f}}},
        {L"GResetRot", {{L"RotateG", 0.0f}}},
        {L"BResetRot", {{L"RotateB", 0.0f}}},
    };
    for (const Reset& reset : resets) {
        if (key != reset.key)
            continue;
        // A reset button pressed without Control does nothing, so a stray click keeps the set-up.
        if (lxos::isKeyDown(lxos::eKey::Control)) {
            for (const Write& w : reset.writes)
                m_Params->setFloat(w.key, w.value);
        }
        return true;
    }
    return false;
}

bool cTubegunsUI::applyNudge(const std::wstring& key)
{
    struct Nudge {
        const wchar_t* key;
        const wchar_t* scale;
        double step;
    };
    static const Nudge nudges[] = {
        {L"R+", L"zoomR", kScaleNudge},
        {L"R-", L"zoomR", -kScaleNudge},
        {L"B+", L"zoomB", kScaleNudge},
        {L"B-", L"zoomB", -kScaleNudge},
    };
    for (const Nudge& n : nudges) {
        if (key != n.key)
            continue;
        // No limit: repeated nudges may leave the slider's range.
        const double scale = m_Params->getFloat(n.scale, 0.0f);
        m_Params->setFloat(n.scale, static_cast<float>(scale + n.step));
        return true;
    }
    return false;
}

} // namespace allplugins
