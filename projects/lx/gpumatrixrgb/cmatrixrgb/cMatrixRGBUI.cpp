/*
 * Lays out the colour matrix page by fixed coordinates: a white panel, three captions, the two
 * gamma sliders at the sides, the nine coefficient sliders and the coloured bars round them. The
 * sliders store their values under the keys and within the ranges of MatrixRGBKeys.h, which the
 * renderer uses too, so a range changed there changes both sides. The positions depend on one
 * another: moving the grid means moving panel, bars and captions with it.
 */
#include "cMatrixRGBUI.h"

#include "MatrixRGBKeys.h"

namespace allplugins {

void cMatrixRGBUI::addEffectControls(LXPage& page)
{
    // Spans x 5.7 to 21.3 and y 0.7 to 4.3, which leaves a margin of 0.1 round the outer edge of
    // the bars.
    page.box({.name = L"Page1W_white", .rect = {5.7f, 0.7f, 15.6f, 3.6f}, .colour = cColour::kWhite});

    page.label(
        {.control = L"Page1W_TextLabel1", .key = L"TextLabel1", .rect = {0, 1.3f, 5, 0.7f}, .text = L"Pre-Gamma"});
    page.label(
        {.control = L"Page1W_TextLabel2", .key = L"TextLabel2", .rect = {11, 0, 5, 0.7f}, .text = L"3x3 Matrix"});
    page.label(
        {.control = L"Page1W_TextLabel3", .key = L"TextLabel3", .rect = {22, 1.3f, 5, 0.7f}, .text = L"Post-Gamma"});

    // The gammas before and after the matrix.
    const LXPage::Slider gamma{.initial = 1,
                               .minimum = matrixrgb::kGammaMinimum,
                               .maximum = matrixrgb::kGammaMaximum,
                               .digits = 1,
                               .decimals = 3,
                               .smallStep = 0.0001f,
                               .largeStep = 0.0001f};
    // The shared template is const, so both sliders start from the same range and steps. Their
    // initial 1 equals the renderer's fallback and gives an exponent of 1 / 1, no change.
    page.slider(gamma.at(L"Page1W_preGamma", matrixrgb::kPreGamma, {0, 2, 5, 1}, L"pre->"));
    page.slider(gamma.at(L"Page1W_postGamma", matrixrgb::kPostGamma, {22, 2, 5, 1}, L"post->"));

    // Row by row: output red, green, blue; column by column: input red, green, blue. The
    // page starts on the identity matrix.
    const float columns[3] = {6.0f, 11.0f, 16.0f};
    // Index 5, for example, is row 1, column 2: key cf_6 at x 16, y 2, starting at 0 because it is
    // off the diagonal. Only indices 0, 4 and 8 start at 1; the renderer's own fallback is 0 for
    // all nine.
    for (int index = 0; index < 9; ++index) {
        const int row = index / 3;
        const int column = index % 3;
        // Control names count from 1, as the keys do.
        const std::wstring number = std::to_wstring(index + 1);
        page.slider({.control = L"Page1W_cf" + number + L"c",
                     .key = matrixrgb::kCoefficients[index],
                     .rect = {columns[column], static_cast<float>(row + 1), 5, 1},
                     .initial = row == column ? 1.0f : 0.0f,
                     .minimum = matrixrgb::kCoefficientMinimum,
                     .maximum = matrixrgb::kCoefficientMaximum,
                     .digits = 2,
                     .decimals = 8,
                     .smallStep = 0.001f,
                     .largeStep = 0.001f});
    }

    // Channel bars: red for the first row and column, green for the second, blue for the third.
    page.box({.name = L"Page1W_aa", .rect = {6, 0.8f, 5, 0.2f}, .colour = cColour::kRed});
    page.box({.name = L"Page1W_cc", .rect = {11, 0.8f, 5, 0.2f}, .colour = cColour::kGreen});
    page.box({.name = L"Page1W_bb", .rect = {16, 0.8f, 5.2f, 0.2f}, .colour = cColour::kBlue});
    // Starts at 0.8, not at the first row's 1, to fill the corner beside the top bar.
    page.box({.name = L"Page1W_aaa", .rect = {5.8f, 0.8f, 0.2f, 1.2f}, .colour = cColour::kRed});
    page.box({.name = L"Page1W_ccc", .rect = {5.8f, 2, 0.2f, 1}, .colour = cColour::kGreen});
    page.box({.name = L"Page1W_bbb", .rect = {5.8f, 3, 0.2f, 1}, .colour = cColour::kBlue});
    page.box({.name = L"Page1W_aaaa", .rect = {21, 1, 0.2f, 1}, .colour = cColour::kRed});
    page.box({.name = L"Page1W_cccc", .rect = {21, 2, 0.2f, 1}, .colour = cColour::kGreen});
    page.box({.name = L"Page1W_bbbb", .rect = {21, 3, 0.2f, 1}, .colour = cColour::kBlue});
    page.box({.name = L"Page1W_aaaaa", .rect = {5.8f, 4, 5.2f, 0.2f}, .colour = cColour::kRed});
    page.box({.name = L"Page1W_ccccc", .rect = {11, 4, 5, 0.2f}, .colour = cColour::kGreen});
    page.box({.name = L"Page1W_bbbbb", .rect = {16, 4, 5.2f, 0.2f}, .colour = cColour::kBlue});
}

} // namespace allplugins
