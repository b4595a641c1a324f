/*
 * Holds the one table that the page loops over to build its controls and the render loops over to
 * repair, so a changed key or name reaches both.
 */
#include "DeadPixelPointers.h"

namespace allplugins {

using torvane::cColour;

// Row order matters to the picture: the render repairs in this order on one buffer, so a later
// pointer can average pixels an earlier one filled. The first four entries use the left toggles,
// the last four the right.
const DeadPixelPointer kDeadPixelPointers[kDeadPixelPointerCount] = {
    {L"Red", L"onA", 0, 1, 200, 100, cColour(1, 0, 0), cColour(1, 0, 0), L"Page1W_aa", cColour::kRed, GridSet::Left},
    {L"Yellow", L"onB", 0, 2, 200, 150, cColour(1, 1, 0), cColour(1, 1, 0), L"Page1W_bb", kSwatchYellow, GridSet::Left},
    {L"Green", L"onC", 0, 3, 200, 200, cColour(0, 1, 0), cColour(0, 1, 0), L"Page1W_cc", cColour::kGreen,
     GridSet::Left},
    {L"Blue", L"onD", 0, 4, 200, 250, cColour(0, 0, 1), cColour(0.2f, 0.2f, 1), L"Page1W_dd", cColour::kBlue,
     GridSet::Left},
    {L"White", L"onE", 26, 1, 250, 100, cColour(1, 1, 1), cColour(0.8f, 0.8f, 0.8f), L"Page1W_ee", cColour::kWhite,
     GridSet::Right},
    {L"Cyan", L"onF", 26, 2, 250, 150, cColour(0.1f, 1, 1), cColour(0, 1, 1), L"Page1W_ff", kSwatchCyan,
     GridSet::Right},
    {L"Grey", L"onG", 26, 3, 250, 200, cColour(0.7f, 0.7f, 0.7f), cColour(0.6f, 0.6f, 0.6f), L"Page1W_gg",
     cColour::kMidGrey, GridSet::Right},
    {L"Pink", L"onH", 26, 4, 250, 250, cColour(1, 0.1f, 0.5f), cColour(1, 0.4f, 0.6f), L"Page1W_hh", kSwatchPink,
     GridSet::Right},
};

// The parentheses are needed, as + binds tighter than ?:. Right with 12 gives "RP12".
std::wstring gridToggleKey(GridSet set, int n) { return (set == GridSet::Left ? L"LP" : L"RP") + std::to_wstring(n); }

} // namespace allplugins
