/*
 * Holds a table of ready-made looks and turns each row into a preset that the settings page can
 * apply. The constructor registers one preset per row, then fill() copies the row's blend mode,
 * colours and alphas into it under the parameter keys. menuTexts() reads the same table, so a
 * row's position is both its menu index and its preset name. Moving or inserting a row therefore
 * changes which look a stored index selects.
 */
#include "GradFilterLooks.h"

#include <string>

#include "GradFilterKeys.h"

namespace allplugins {

namespace {
struct Rgb {
    float r, g, b;
};

// Both arrays run from the top edge through the upper and lower lines to the bottom edge, the
// order of kColours and kAlphas, because fill() walks them all with one index.
struct Look {
    const wchar_t* menuText;
    int blendMode;
    Rgb colours[4];
    float alphas[4];
};

constexpr Rgb kWhite{1, 1, 1}, kBlack{0, 0, 0}, kGreen{0, 1, 0}, kYellow{1, 1, 0};
constexpr Rgb kTobacco{0.3139f, 0.191f, 0};
constexpr Rgb kCtBlue{0, 0.125f, 0.225f};

// By menu index. Alphas of -1 ("ND grad", "ND double grad") are kept as they stand: the
// drawing's colour clamp turns them into 0.
const Look kLooks[] = {
    {L"select filter...", 7, {kWhite, kGreen, kGreen, kYellow}, {0, 0, 0, 0}},
    {L"tobacco (skin warming)", 2, {kTobacco, kTobacco, kTobacco, kTobacco}, {1, 1, 1, 1}},
    {L"ND grad", 1, {kWhite, kBlack, kBlack, kBlack}, {-1, 0, 0, -1}},
    {L"ND double grad", 1, {kWhite, kBlack, kBlack, kWhite}, {-1, 0, 0, -1}},
    {L"sunset", 5, {{1, 0.25f, 0.7f}, {0.5f, 0.1f, 0.2f}, kBlack, kBlack}, {1, 1, 1, 1}},
    {L"red sky", 2, {{0.95f, 0, 0}, {0.75f, 0.5f, 0}, kWhite, kWhite}, {1, 1, 1, 1}},
    {L"coral grad", 2, {{1, 0.05f, 1}, {1, 0.5f, 1}, kWhite, kWhite}, {1, 1, 1, 1}},
    {L"aquamarine", 5, {kBlack, kBlack, {0, 0.25f, 0.25f}, {0, 0.6f, 0.6f}}, {1, 1, 1, 1}},
    {L"sky sea & Sand", 5, {{0, 0.15f, 1}, {0.1f, 0.1f, 0.75f}, {0.05f, 0.7f, 0.75f}, kYellow}, {1, 1, 1, 1}},
    {L"golden hour", 4, {{0.25f, 0.25f, 1}, {0.4f, 0.55f, 0}, {0.4f, 0.25f, 0}, {0.5f, 0, 0}}, {1, 1, 1, 1}},
    {L"CT Blue", 5, {kCtBlue, kCtBlue, kCtBlue, kCtBlue}, {1, 1, 1, 1}},
    {L"night vision",
     2,
     {{0.1f, 0.1f, 0.1f}, {0.2f, 0.5f, 0.2f}, {0.1f, 0.5f, 0.1f}, {0.1f, 0.1f, 0.1f}},
     {1, 1, 1, 1}},
    {L"day for night",
     2,
     {{0.1f, 0.2f, 0.4f}, {0.2f, 0.4f, 0.5f}, {0.5f, 0.3f, 0.6f}, {0.2f, 0.2f, 0.4f}},
     {1, 1, 1, 1}},
    {L"negative", 7, {kWhite, kWhite, kWhite, kWhite}, {0, 0, 0, 0}},
    {L"Vantrel", 7, {kWhite, kGreen, kGreen, kYellow}, {0, 0, 0, 0}},
    {L"Fenmarch", 1, {kTobacco, kTobacco, kTobacco, kTobacco}, {1, 1, 1, 1}},
    {L"Kestrion sky", 1, {{1, 1, 0.5f}, {0.25f, 0.25f, 0}, kBlack, kBlack}, {0, 0, 0, 0}},
};

constexpr int kLookCount = static_cast<int>(sizeof(kLooks) / sizeof(kLooks[0]));
} // namespace

GradFilterLooks::GradFilterLooks()
{
    // Registration has to come before fill(), which skips a name that getPreset() does not find.
    for (int i = 0; i < kLookCount; ++i)
        addPreset(std::to_wstring(i));
    fill();
}

void GradFilterLooks::fill()
{
    for (int i = 0; i < kLookCount; ++i) {
        ParamPreset* preset = getPreset(std::to_wstring(i));
        if (!preset)
            continue;
        const Look& look = kLooks[i];
        preset->setInt(gradfilter::kBlendMode, look.blendMode);
        for (int n = 0; n < 4; ++n) {
            const Rgb& c = look.colours[n];
            preset->setColour(gradfilter::kColours[n], cColour(c.r, c.g, c.b));
            // The colour above carries only red, green and blue; the renderer reads the alpha from
            // this separate key.
            preset->setFloat(gradfilter::kAlphas[n], look.alphas[n]);
        }
    }
}

const std::vector<std::wstring>& GradFilterLooks::menuTexts()
{
    // Built once, on the first call, so the returned reference stays valid until the program
    // exits.
    static const std::vector<std::wstring> texts = [] {
        std::vector<std::wstring> t;
        for (const Look& look : kLooks)
            t.emplace_back(look.menuText);
        return t;
    }();
    return texts;
}

} // namespace allplugins
