/*
 * Describes the stretch's settings page as one constant table of sliders, a label and protect
 * buttons, and hands it to the shared strip stretch page on construction. The stretch, trim and
 * protect keys are the same ones kStretchVariant gives to the render object, so the two tables
 * must change together.
 */
#include "cStretchUI.h"

#include "StretchKeys.h"
#include "StripStretchKeys.h"

namespace allplugins {

namespace {
using namespace stripstretch;
// The centre bar's control; its entry comes first in the button list although it is the third bar
// from the left.
constexpr const wchar_t* kLeader = L"Page1W_ProtectCenC";

// The bars are 1.5 wide and start at 12, 13.5, 15, 16.5 and 18, so they touch without overlapping
// and end at 19.5, inside the label's area (11.8 to 19.7). A change to one width shifts all bars
// to its right.
const StripStretchPage kStretchPage = {
    .mainCaption = L"stretch",
    .measureColour = cColour::kDarkGrey,
    .sliders =
        {
            {.control = L"Page1W_StretchXC",
             .key = stretch::kStretch,
             .rect = {0, 1, 9, 1},
             .tag = L"LX",
             .caption = L"progressive stretch",
             .initial = 26,
             .minimum = 0,
             .maximum = 100,
             .digits = 3,
             .decimals = 2,
             .smallStep = 0.02f,
             .largeStep = 0.02f},
            {.control = L"Page1W_TrimXC",
             .key = stretch::kTrim,
             .rect = {0, 2, 9, 1},
             .tag = L"LX",
             .caption = L"Trim L-R",
             .initial = -25,
             .minimum = -250,
             .maximum = 250,
             .digits = 3,
             .decimals = 2,
             .smallStep = 0.02f,
             .largeStep = 0.02f},
            {.control = L"Page1W_squeezeXC",
             .key = kSqueeze,
             .rect = {0, 3, 9, 1},
             .caption = L"squash everything",
             .initial = 0.75f,
             .minimum = 0.5f,
             .maximum = 1,
             .digits = 1,
             .decimals = 4,
             .smallStep = 0.001f,
             .largeStep = 0.001f},
        },
    .labels = {{.control = L"Page1W_dummy", .key = kDummy, .rect = {11.8f, 0.3f, 7.9f, 4.2f}}},
    // Bars side by side, taller towards the sides; each but the centre one shows its
    // illustration while chosen.
    .protectButtons =
        {
            {.control = kLeader, .key = kBias3, .initial = true, .rect = {15, 0.8f, 1.5f, 3.2f}, .flag = 1},
            {.control = L"Page1W_ProtectLLC", .key = kBias1, .page = L"PageAW", .rect = {12, 0.5f, 1.5f, 3.8f}},
            {.control = L"Page1W_ProtectlC", .key = kBias2, .page = L"PageBW", .rect = {13.5f, 0.7f, 1.5f, 3.5f}},
            {.control = L"Page1W_ProtectrC", .key = kBias4, .page = L"PageDW", .rect = {16.5f, 0.7f, 1.5f, 3.5f}},
            {.control = L"Page1W_ProtectRRC", .key = kBias5, .page = L"PageEW", .rect = {18, 0.5f, 1.5f, 3.8f}},
        },
};
} // namespace

// The table has static storage, so a reference to it stays valid after this constructor returns.
cStretchUI::cStretchUI() : LXStripStretchUI(kStretchPage) {}

} // namespace allplugins
