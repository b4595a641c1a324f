#include "cMatrixRGBUI.h"

namespace allplugins {

using tplugin::cRect;

void cMatrixRGBUI::addEffectControls(tplugin::iUiBuilder& builder)
{
    builder.addBox(L"Page1W_white", cRect{5.7f, 0.7f, 15.6f, 3.6f}, cColour::kWhite);

    builder.addLabel(L"Page1W_TextLabel1", L"TextLabel1", cRect{0.0f, 1.3f, 5.0f, 0.7f}, L"Pre-Gamma");
    builder.addLabel(L"Page1W_TextLabel2", L"TextLabel2", cRect{11.0f, 0.0f, 5.0f, 0.7f}, L"3x3 Matrix");
    builder.addLabel(L"Page1W_TextLabel3", L"TextLabel3", cRect{22.0f, 1.3f, 5.0f, 0.7f}, L"Post-Gamma");

    builder.addSlider(L"Page1W_preGamma", L"preGamma", cRect{0.0f, 2.0f, 5.0f, 1.0f}, L"", L"pre->", L"", 1.0f, 0.01f,
                      10.0f, 1, 3, 0.0001f, 0.0001f);
    builder.addSlider(L"Page1W_postGamma", L"postGamma", cRect{22.0f, 2.0f, 5.0f, 1.0f}, L"", L"post->", L"", 1.0f,
                      0.01f, 10.0f, 1, 3, 0.0001f, 0.0001f);

    // Row by row: output red, green, blue; column by column: input red, green, blue. The
    // page starts on the identity matrix.
    const float columns[3] = {6.0f, 11.0f, 16.0f};
    for (int index = 0; index < 9; ++index) {
        const int row = index / 3;
        const int column = index % 3;
        const std::wstring number = std::to_wstring(index + 1);
        builder.addSlider(L"Page1W_cf" + number + L"c", L"cf_" + number,
                          cRect{columns[column], static_cast<float>(row + 1), 5.0f, 1.0f}, L"", L"", L"",
                          row == column ? 1.0f : 0.0f, -99.0f, 99.0f, 2, 8, 0.001f, 0.001f);
    }

    // Channel bars: red for the first row and column, green for the second, blue for the third.
    builder.addBox(L"Page1W_aa", cRect{6.0f, 0.8f, 5.0f, 0.2f}, cColour::kRed);
    builder.addBox(L"Page1W_cc", cRect{11.0f, 0.8f, 5.0f, 0.2f}, cColour::kGreen);
    builder.addBox(L"Page1W_bb", cRect{16.0f, 0.8f, 5.2f, 0.2f}, cColour::kBlue);
    builder.addBox(L"Page1W_aaa", cRect{5.8f, 0.8f, 0.2f, 1.2f}, cColour::kRed);
    builder.addBox(L"Page1W_ccc", cRect{5.8f, 2.0f, 0.2f, 1.0f}, cColour::kGreen);
    builder.addBox(L"Page1W_bbb", cRect{5.8f, 3.0f, 0.2f, 1.0f}, cColour::kBlue);
    builder.addBox(L"Page1W_aaaa", cRect{21.0f, 1.0f, 0.2f, 1.0f}, cColour::kRed);
    builder.addBox(L"Page1W_cccc", cRect{21.0f, 2.0f, 0.2f, 1.0f}, cColour::kGreen);
    builder.addBox(L"Page1W_bbbb", cRect{21.0f, 3.0f, 0.2f, 1.0f}, cColour::kBlue);
    builder.addBox(L"Page1W_aaaaa", cRect{5.8f, 4.0f, 5.2f, 0.2f}, cColour::kRed);
    builder.addBox(L"Page1W_ccccc", cRect{11.0f, 4.0f, 5.0f, 0.2f}, cColour::kGreen);
    builder.addBox(L"Page1W_bbbbb", cRect{16.0f, 4.0f, 5.2f, 0.2f}, cColour::kBlue);
}

} // namespace allplugins
