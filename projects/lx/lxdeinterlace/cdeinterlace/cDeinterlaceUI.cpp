#include "cDeinterlaceUI.h"

#include <memory>

#include "DeinterlaceChoices.h"
#include "DeinterlaceKeys.h"
#include "FormatPictures.h"
#include "lx2d/Bitmap.h"
#include "lx2d/Graphics.h"
#include "ui/HostOptions.h"

namespace allplugins {

void cDeinterlaceUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    LXPage page = settingsPage();
    if (!page)
        return;
    // Right after the build the output is said to carry a key whatever the stored layout;
    // the next parameter change makes it follow the layout.
    m_Params->setBool(kResultHasKey, true);

    const tplugin::cRect pageRect{9, 0.5f, 31, 5};
    addPageFrame(
        page, {.tabs = {masterTab({.caption = L"Deinterlace", .pageRect = pageRect}),
                        numberedTab({.key = L"render mode", .caption = L"render mode", .pageRect = pageRect}),
                        numberedTab({.number = 3, .key = L"+", .caption = L"+", .row = 3.5f, .pageRect = pageRect})}});
    addInfoLabels(page, {.page = L"Page3W", .column = 1, .width = 28.5f});

    // Three columns of methods, field 1 above field 2, blend spanning both rows.
    page.label({.control = L"Page1W_coarseC", .key = L"coarse", .rect = {2, 1, 3, 0.8f}, .text = L"coarse"});
    page.label({.control = L"Page1W_fineC", .key = L"fine", .rect = {9, 1, 3, 0.8f}, .text = L"fine"});
    page.label({.control = L"Page1W_filmicC", .key = L"filmic", .rect = {16, 1, 3, 0.8f}, .text = L"filmic"});
    const std::wstring group = L"Page1W_int0C";
    page.radioGroup({{.control = group,
                      .key = deinterlace::kInterpolateField1,
                      .initial = true,
                      .rect = {7.2f, 2, 7, 1},
                      .caption = L"Field <1> - interpolate"},
                     {.control = L"Page1W_double0C",
                      .key = deinterlace::kLineDoubleField1,
                      .rect = {0, 2, 7, 1},
                      .caption = L"Field <1> - line double"},
                     {.control = L"Page1W_double1C",
                      .key = deinterlace::kLineDoubleField2,
                      .rect = {0, 3, 7, 1},
                      .caption = L"Field <2> - line double"},
                     {.control = L"Page1W_int1C",
                      .key = deinterlace::kInterpolateField2,
                      .rect = {7.2f, 3, 7, 1},
                      .caption = L"Field <2> - interpolate"},
                     {.control = L"Page1W_blendC",
                      .key = deinterlace::kBlendFields,
                      .rect = {14.4f, 2, 7, 2},
                      .caption = L"Field <1+2> - blend"}},
                    L"defaultmaster");
    page.menu({.control = L"Page2W_FormatSelectorC",
               .key = deinterlace::kFormatSelector,
               .rect = {8, 2, 11, 1},
               .items = {deinterlace::kFormat8, deinterlace::kFormat16, deinterlace::kFormat8Alpha,
                         deinterlace::kFormat16Alpha},
               .selected = 0});
    setInfoTexts({.spare1 = L"Deinterlace: line double, interpolate or blend the two fields",
                  .spare2 = L"render mode: the pixel layout the frame is worked in",
                  .version = L"Deinterlace 1.0"});
    addMeasureAndBorders();
}

void cDeinterlaceUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    if (!m_Params)
        return;
    // The two layouts without alpha say so; any other item text, the alpha layouts among
    // them, says the output has no key of its own.
    const std::wstring item = m_Params->getChoiceText(deinterlace::kFormatSelector);
    m_Params->setBool(kResultHasKey, item == deinterlace::kFormat16 || item == deinterlace::kFormat8);
}

void cDeinterlaceUI::drawOverlayGraphics(lx2d::Graphics* graphics, int, int)
{
    if (!graphics || !m_Params)
        return;
    const int format = deinterlaceBufferFormat(m_Params->getChoiceText(deinterlace::kFormatSelector));
    const std::unique_ptr<lx2d::Bitmap> picture(formatBitmap(format));
    // At its own size in the top left corner; a failed draw leaves its status with graphics.
    graphics->DrawImage(picture.get(), 0, 0, static_cast<int>(picture->GetWidth()),
                        static_cast<int>(picture->GetHeight()));
}

} // namespace allplugins
