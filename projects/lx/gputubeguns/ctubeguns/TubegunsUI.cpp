/*
 * Builds the controls of a tabbed settings page and carries out what its buttons do. The page
 * hooks add the controls under parameter keys, and a button press comes back as a changed key in
 * onParamChange. That method offers the key to applyReset first and to applyNudge only when no
 * reset claimed it. Both look the key up in a small table and write the resulting values to
 * m_Params, so a new button needs a control in a hook and a row in one of the tables.
 */
#include "TubegunsUI.h"

#include <initializer_list>
#include <iterator>
#include <vector>

#include "TubegunsKeys.h"
#include "TubegunsMarkers.h"
#include "TubegunsRestPositions.h"
#include "lxos/KeyState.h"

namespace allplugins {

namespace {
// The step of one press of a scale nudge button.
constexpr double kScaleNudge = 0.0001;

// The caption of the wide reset buttons is blank: a help label lies over them.
const wchar_t* const kResetHelp = L"Control+Click to reset all";

// One row of the pad table. The marker is given as a function to call, not as an object, so
// nothing is allocated until the pad itself is made.
struct ChannelPad {
    const wchar_t* name;
    float row;
    XYControlRenderer* (*makeMarker)();
    float defaultX, defaultY;
    const wchar_t* animationTag;
};

// Gives the marker classes one common function type, so that a plain pointer in ChannelPad can
// choose between them. Each call allocates a new marker and hands the raw pointer to the caller;
// nothing in these functions deletes it.
template <class Marker>
XYControlRenderer* makeMarker()
{
    return new Marker();
}
} // namespace

// Controls named Page1W go on the first tab of this list and those named Page2W on the second, so
// changing the order of the tabs means renaming the controls too.
std::vector<PageTab> cTubegunsUI::pageTabs() const
{
    return {masterTab({.caption = L"position", .key = L"Tubeguns"}),
            numberedTab({.key = L"advanced", .caption = L"rotate & scale"}), infoTab({.key = L"+", .number = 3})};
}

void cTubegunsUI::addEffectControls(LXPage& page)
{
    struct Rotation {
        const wchar_t* control;
        const wchar_t* key;
        float row;
    };
    const Rotation rotations[] = {
        {L"Page2W_aRotateR", tubeguns::kRotateRed, 1.0f},
        {L"Page2W_aRotateG", tubeguns::kRotateGreen, 2.0f},
        {L"Page2W_aRotateB", tubeguns::kRotateBlue, 3.0f},
    };
    // The key doubles as the caption, so renaming a rotation key also changes the text on the
    // page. The step of 0.0001 is the last of the four decimals shown.
    for (const Rotation& r : rotations)
        page.slider({.control = r.control,
                     .key = r.key,
                     .rect = {7, r.row, 6, 1},
                     .caption = r.key,
                     .initial = 0,
                     .minimum = -1,
                     .maximum = 1,
                     .digits = 1,
                     .decimals = 4,
                     .smallStep = 0.0001f,
                     .largeStep = 0.0001f});

    // Keeps the red and the blue scale alike in range and steps. It holds page by reference and is
    // used only within this call.
    auto addScale = [&](const wchar_t* control, const wchar_t* key, float row, const wchar_t* caption) {
        page.slider({.control = control,
                     .key = key,
                     .rect = {20, row, 6, 1},
                     .caption = caption,
                     .initial = 1,
                     .minimum = 0.99f,
                     .maximum = 1.01f,
                     .digits = 1,
                     .decimals = 5,
                     .smallStep = 0.000001f,
                     .largeStep = 0.000001f});
    };
    // Each slider covers columns 20 to 26, with its minus button in column 19 and its plus button
    // in column 26. From 1, about 100 presses of a nudge button reach the end of the range at 0.99
    // or 1.01.
    addScale(L"Page2W_azoomR", tubeguns::kScaleRed, 1.0f, L"scale R");
    page.button({.control = L"Page2W_aR+", .key = tubeguns::kRedScaleUp, .rect = {26, 1, 1, 1}, .caption = L"+"});
    page.button({.control = L"Page2W_aR-", .key = tubeguns::kRedScaleDown, .rect = {19, 1, 1, 1}, .caption = L"-"});
    addScale(L"Page2W_azoomB", tubeguns::kScaleBlue, 3.0f, L"scale B");
    page.button({.control = L"Page2W_aB+", .key = tubeguns::kBlueScaleUp, .rect = {26, 3, 1, 1}, .caption = L"+"});
    page.button({.control = L"Page2W_aB-", .key = tubeguns::kBlueScaleDown, .rect = {19, 3, 1, 1}, .caption = L"-"});
}

// The reset buttons are added before the help labels that lie over the wide ones.
void cTubegunsUI::addControlsAfterInfoLabels(LXPage& page)
{
    addResetButtons(page);
    addChannelPads(page);
    addHelpLabels(page);
    addChannelColourBoxes(page);
}

void cTubegunsUI::addResetButtons(LXPage& page)
{
    // The two tabs use the same layout but separate keys: the first tab's buttons reset positions,
    // the second tab's reset rotations. Rows 1 to 3 are red, green and blue, in line with the pads
    // and sliders beside them.
    const LXPage::Button buttons[] = {
        {.control = L"Page1W_ResetR", .key = tubeguns::kResetAll, .rect = {0, 1.8f, 5, 1.2f}, .caption = L" "},
        {.control = L"Page1W_aRReset", .key = tubeguns::kResetRed, .rect = {5, 1, 1, 1}, .caption = L"."},
        {.control = L"Page1W_aGReset", .key = tubeguns::kResetGreen, .rect = {5, 2, 1, 1}, .caption = L"."},
        {.control = L"Page1W_aBReset", .key = tubeguns::kResetBlue, .rect = {5, 3, 1, 1}, .caption = L"."},
        {.control = L"Page2W_ResetR", .key = tubeguns::kResetAllTurns, .rect = {0, 1.8f, 5, 1.2f}, .caption = L" "},
        {.control = L"Page2W_aRReset", .key = tubeguns::kResetRedTurn, .rect = {5, 1, 1, 1}, .caption = L"."},
        {.control = L"Page2W_aGReset", .key = tubeguns::kResetGreenTurn, .rect = {5, 2, 1, 1}, .caption = L"."},
        {.control = L"Page2W_aBReset", .key = tubeguns::kResetBlueTurn, .rect = {5, 3, 1, 1}, .caption = L"."},
    };
    for (const LXPage::Button& button : buttons)
        page.button(button);
}

void cTubegunsUI::addChannelPads(LXPage& page)
{
    // Made in the order red, blue, green: the overlay draws their markers in this order.
    // Positions count from the picture centre, in whole pixels.
    const ChannelPad pads[] = {
        {tubeguns::kRedPad, 1.0f, &makeMarker<cTubegunsRedMarker>, -25.0f, 3.0f, L"RedXY"},
        {tubeguns::kBluePad, 3.0f, &makeMarker<cTubegunsBlueMarker>, 25.0f, 2.0f, L"BlueXY"},
        {tubeguns::kGreenPad, 2.0f, &makeMarker<cTubegunsGreenMarker>, 0.0f, -30.0f, L"GreenXY"},
    };
    // makeMarker runs once per pad, so no two pads share a marker object.
    for (const ChannelPad& p : pads)
        page.xyPad({.name = p.name,
                    .page = L"Page1W",
                    .column = 7,
                    .row = p.row,
                    .toggleWidth = 3,
                    .fieldWidth = 4,
                    .digits = 4,
                    .tag = p.animationTag,
                    .defaultX = p.defaultX,
                    .defaultY = p.defaultY,
                    .centred = true,
                    .radius = 10,
                    .marker = p.makeMarker()});
}

void cTubegunsUI::addHelpLabels(LXPage& page)
{
    // Lies within the wide button: rows 2 to 2.8 inside 1.8 to 3, and columns 0.2 to 4.8 inside 0
    // to 5.
    page.label({.control = L"Page1W_help1", .key = L"help1", .rect = {0.2f, 2, 4.6f, 0.8f}, .text = kResetHelp});
    page.label({.control = L"Page2W_help1", .key = L"helpP2", .rect = {0.2f, 2, 4.6f, 0.8f}, .text = kResetHelp});
}

void cTubegunsUI::addChannelColourBoxes(LXPage& page)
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
    // A box is 0.8 high and starts 0.1 below its row's top, so in row 1 it spans 1.1 to 1.9 and
    // leaves an equal gap above and below.
    for (const ColourBox& b : boxes)
        page.box({.name = b.name, .rect = {b.column, b.row, 1, 0.8f}, .colour = b.colour});
}

// Runs for any changed key, not just the buttons; a key found in neither table passes through with
// only the base class's handling and the Shift refresh.
void cTubegunsUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    // Without m_Params both steps are skipped; they use the pointer unchecked and rely on this
    // test.
    if (m_Params && !applyReset(key))
        applyNudge(key);
    // Comes last, so that the refresh follows any values written above.
    if (m_Monitor && lxos::isKeyDown(lxos::eKey::Shift))
        m_Monitor->refresh();
}

bool cTubegunsUI::applyReset(const std::wstring& key)
{
    // Owns its key as a string, so an entry does not depend on the lifetime of what xyPadXKey or
    // xyPadYKey returns.
    struct Write {
        std::wstring key;
        float value;
    };
    struct Reset {
        const wchar_t* key;
        std::vector<Write> writes;
    };
    using namespace tubeguns;
    // Each channel's pair serves both its own reset and the common one, so the two cannot drift
    // apart.
    const Write redRest[] = {{xyPadXKey(kRedPad), kRedRestX}, {xyPadYKey(kRedPad), kRedRestY}};
    const Write greenRest[] = {{xyPadXKey(kGreenPad), kGreenRestX}, {xyPadYKey(kGreenPad), kGreenRestY}};
    const Write blueRest[] = {{xyPadXKey(kBluePad), kBlueRestX}, {xyPadYKey(kBluePad), kBlueRestY}};
    // The rest positions, not the page defaults; "resetAll" also returns both scales to 1
    // and leaves the rotations alone.
    const Reset resets[] = {
        {kResetRed, {std::begin(redRest), std::end(redRest)}},
        {kResetGreen, {std::begin(greenRest), std::end(greenRest)}},
        {kResetBlue, {std::begin(blueRest), std::end(blueRest)}},
        {kResetAll,
         {redRest[0],
          redRest[1],
          greenRest[0],
          greenRest[1],
          blueRest[0],
          blueRest[1],
          {kScaleRed, 1.0f},
          {kScaleBlue, 1.0f}}},
        {kResetAllTurns, {{kRotateGreen, 0.0f}, {kRotateRed, 0.0f}, {kRotateBlue, 0.0f}}},
        {kResetRedTurn, {{kRotateRed, 0.0f}}},
        {kResetGreenTurn, {{kRotateGreen, 0.0f}}},
        {kResetBlueTurn, {{kRotateBlue, 0.0f}}},
    };
    for (const Reset& reset : resets) {
        if (key != reset.key)
            continue;
        // A reset button pressed without Control does nothing, so a stray click keeps the set-up.
        if (lxos::isKeyDown(lxos::eKey::Control)) {
            for (const Write& w : reset.writes)
                m_Params->setFloat(w.key, w.value);
        }
        // Also true when Control is up: the key is a reset key even if nothing was written, and
        // onParamChange need not try the nudges.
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
    // Static because its entries are constants; the reset table is built anew on each call.
    static const Nudge nudges[] = {
        {tubeguns::kRedScaleUp, tubeguns::kScaleRed, kScaleNudge},
        {tubeguns::kRedScaleDown, tubeguns::kScaleRed, -kScaleNudge},
        {tubeguns::kBlueScaleUp, tubeguns::kScaleBlue, kScaleNudge},
        {tubeguns::kBlueScaleDown, tubeguns::kScaleBlue, -kScaleNudge},
    };
    for (const Nudge& n : nudges) {
        if (key != n.key)
            continue;
        // No limit: repeated nudges may leave the slider's range.
        const double scale = m_Params->getFloat(n.scale, 0.0f);
        // Added in double and rounded once to float: a scale of 1 becomes about 1.0001 after one
        // press of plus, and about 0.9999 after one of minus.
        m_Params->setFloat(n.scale, static_cast<float>(scale + n.step));
        return true;
    }
    return false;
}

} // namespace allplugins
