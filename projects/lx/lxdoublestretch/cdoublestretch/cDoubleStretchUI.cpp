#include "cDoubleStretchUI.h"

#include "DoubleStretchKeys.h"
#include "StripStretchKeys.h"

namespace allplugins {

namespace {
using namespace stripstretch;
constexpr const wchar_t* kLeader = L"Page1W_ProtectCenC";

// Two bars, just left and right of the centre, both carry the leader's flag; the fourth
// button from the left is named "bias4C" on the page but edits "bias6". Projects store
// these keys, so they stay as they are.
const StripStretchPage kDoubleStretchPage = {
    .mainCaption = L"DoubleStretch",
    .measureColour = cColour::kBlue,
    .sliders =
        {
            {.control = L"Page1W_stretchBothC",
             .key = doublestretch::kStretchBoth,
             .rect = {0, 1, 9, 1},
             .tag = L"LX",
             .caption = L"stretchBoth",
             .unit = L"%",
             .initial = 100,
             .minimum = 0,
             .maximum = 150,
             .digits = 3,
             .decimals = 2,
             .smallStep = 0.02f,
             .largeStep = 0.02f},
            {.control = L"Page1W_StretchXLC",
             .key = doublestretch::kStretchLeft,
             .rect = {0, 2, 4.5f, 1},
             .tag = L"LX",
             .caption = L"<----",
             .initial = -25,
             .minimum = -100,
             .maximum = 0,
             .digits = 3,
             .decimals = 2,
             .smallStep = 0.005f,
             .largeStep = 0.005f},
            {.control = L"Page1W_StretchXRC",
             .key = doublestretch::kStretchRight,
             .rect = {4.5f, 2, 4.5f, 1},
             .tag = L"LX",
             .caption = L"---->",
             .initial = 25,
             .minimum = 0,
             .maximum = 100,
             .digits = 3,
             .decimals = 2,
             .smallStep = 0.005f,
             .largeStep = 0.005f},
            {.control = L"Page1W_TrimXC",
             .key = doublestretch::kTrim,
             .rect = {0, 3, 9, 1},
             .tag = L"LX",
             .caption = L"Trim L-R",
             .initial = 0,
             .minimum = -100,
             .maximum = 100,
             .digits = 3,
             .decimals = 2,
             .smallStep = 0.002f,
             .largeStep = 0.002f},
            {.control = L"Page1W_squeezeXC",
             .key = kSqueeze,
             .rect = {0, 4, 9, 1},
             .caption = L"squash everything",
             .initial = 1,
             .minimum = 0.5f,
             .maximum = 1.25f,
             .digits = 1,
             .decimals = 4,
             .smallStep = 0.0001f,
             .largeStep = 0.0001f},
        },
    .labels =
        {
            {.control = L"Page1W_dummy", .key = kDummy, .rect = {10.8f, 0, 9.2f, 4.8f}},
            {.control = L"Page1W_protectC",
             .key = doublestretch::kProtect,
             .rect = {10.8f, 0, 9.2f, 0.8f},
             .text = L"protected"},
        },
    .protectButtons =
        {
            {.control = kLeader, .key = kBias4, .initial = true, .rect = {14, 0.8f, 0.9f, 3.4f}, .flag = 1},
            {.control = L"Page1W_ProtectCenaC", .key = kBias5, .rect = {15, 0.8f, 0.9f, 3.4f}, .flag = 1},
            {.control = L"Page1W_bias1C", .key = kBias1, .page = L"PageAW", .rect = {11, 0.8f, 0.9f, 3.7f}},
            {.control = L"Page1W_bias2C", .key = kBias2, .page = L"PageBW", .rect = {12, 0.8f, 0.9f, 3.6f}},
            {.control = L"Page1W_bias3C", .key = kBias3, .page = L"PageBW", .rect = {13, 0.8f, 0.9f, 3.5f}},
            {.control = L"Page1W_bias4C", .key = kBias6, .page = L"PageDW", .rect = {16, 0.8f, 0.9f, 3.5f}},
            {.control = L"Page1W_bias7C", .key = kBias7, .page = L"PageDW", .rect = {17, 0.8f, 0.9f, 3.6f}},
            {.control = L"Page1W_bias8C", .key = kBias8, .page = L"PageEW", .rect = {18, 0.8f, 0.9f, 3.7f}},
            {.control = L"Page1W_bias9C", .key = kBias9, .page = L"PageEW", .rect = {19, 0.8f, 0.9f, 3.8f}},
        },
};
} // namespace

cDoubleStretchUI::cDoubleStretchUI() : LXStripStretchUI(kDoubleStretchPage) {}

} // namespace allplugins
