/*
 * Builds the settings page when a parameter set arrives, then settles the line colour and adds the
 * measures and borders. The base class takes the set first, because everything after it works
 * through m_Params. Page and renderer meet only in the parameter set: a control writes under a key
 * constant, and the renderer reads the same constant while it draws.
 */
#include "cGrid2DUI.h"

#include "Grid2DKeys.h"
#include "ui/XYMarkers.h"

namespace allplugins {

void cGrid2DUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    // The argument is moved from here, so the code below must read m_Params instead.
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    // Without a page the controls are left out, but the colour and the measures are still set.
    if (LXPage page = settingsPage())
        buildPage(page);
    // The lines are yellow in a project that holds no colour for them yet.
    m_Params->setColour(grid2d::kLineColour, m_Params->getColour(grid2d::kLineColour, cColour(1.0f, 1.0f, 0.0f)));
    addMeasureAndBorders();
}

void cGrid2DUI::buildPage(LXPage& page)
{
    using namespace grid2d;
    // Controls choose their tab by page name: Page1W holds the lines, Page2W the camera, Page3W
    // the info and Page4W the clips.
    addPageFrame(page, {.tabs = {masterTab({.caption = L"Grid2D"}), numberedTab({.key = L"3d", .caption = L"3d"}),
                                 infoTab({.number = 3, .pageRect = tplugin::cRect{9, 0.5f, 30.5f, 5}}),
                                 numberedTab({.number = 4,
                                              .key = L"xtra",
                                              .caption = L"xtra",
                                              .row = 3.5f,
                                              .pageRect = tplugin::cRect{9, 0.5f, 30.5f, 5}})}});
    addInfoLogo(page, L"Page3W");

    // Attached in slot order: the n-th selector's clip is texture slot n.
    const float columns[4] = {0, 0, 10, 10};
    // Columns and rows pair up by index: n = 2 gives column 10, row 1, beside the first selector.
    const float rows[4] = {1, 2, 1, 2};
    for (int n = 0; n < 4; ++n)
        page.clip(
            {.name = kClipKeys[n], .page = L"Page4W", .column = columns[n], .row = rows[n], .width = 9, .height = 1});

    // The value counts cells across the frame: 20 on a width of 1920 gives cells of 96. The limits
    // are those drawGrid clamps to, so both must keep using the same constants.
    const LXPage::Slider gap{.initial = 20, .minimum = kGapMinimum, .maximum = kGapMaximum, .digits = 3, .decimals = 0};
    page.slider(gap.at(L"Page1W_GapXC", kGapX, {0, 1, 6, 1}, L"Gap_X"));
    page.slider(gap.at(L"Page1W_GapYC", kGapY, {0, 2, 6, 1}, L"Gap_Y"));
    // The minimum stays above zero because setLineStyle draws no lines at a width of zero.
    page.slider({.control = L"Page1W_LineWC",
                 .key = kLineWidth,
                 .rect = {0, 3, 6, 1},
                 .caption = L"LineWidth",
                 .initial = 0.5f,
                 .minimum = 0.01f,
                 .maximum = 10,
                 .digits = 2,
                 .decimals = 2});
    page.colour(
        {.control = L"Page1W_lineColorC", .key = kLineColour, .rect = {8, 0, 7, 4}, .initial = cColour::kWhite});
    // setLineStyle divides this by 255, so 255 is opaque and 51 gives an alpha of 0.2.
    page.slider({.control = L"Page1W_lineAlpha",
                 .key = kLineAlpha,
                 .rect = {8, 4.2f, 7, 0.8f},
                 .caption = L"OPACITY",
                 .initial = 255,
                 .minimum = 0,
                 .maximum = 255,
                 .digits = 3,
                 .decimals = 0,
                 .smallStep = 1,
                 .largeStep = 1});

    struct CameraSlider {
        const wchar_t* control;
        const wchar_t* key;
        tplugin::cRect rect;
        const wchar_t* tag;
        const wchar_t* caption;
        float initial, minimum, maximum;
        int digits, decimals;
        float step;
    };
    // The defaults belong together: placeCamera multiplies zoomAll by fov, and 2 * 0.5 gives a
    // scale of 1 across and up. It also negates eyeZ, so -500 puts the eye at z = 500.
    const CameraSlider camera[] = {
        {L"Page2W_rotXC", kRotateX, {0, 0, 5, 0.8f}, L"LX", L"rotateX", 0, -100, 100, 3, 3, 0.05f},
        {L"Page2W_rotYC", kRotateY, {0, 1, 5, 0.8f}, L"LX", L"rotateY", 0, -100, 100, 3, 3, 0.05f},
        {L"Page2W_rotZC", kRotateZ, {0, 2, 5, 0.8f}, L"LX", L"rotateZ", 0, -250, 250, 3, 3, 0.05f},
        {L"Page2W_spacingZC", kSpacingZ, {0, 3, 5, 0.8f}, L"LX", L"spacingZ", 0, -250, 250, 3, 3, 0.05f},
        {L"Page2W_fovC", kFieldOfView, {20, 2, 7, 1}, L"", L"fov", 0.5f, 0.1f, 4, 1, 4, 0.001f},
        {L"Page2W_eyeZC", kEyeZ, {20, 3, 7, 1}, L"", L"eyeZ", -500, -5000, 1, 3, 4, 0.01f},
        {L"Page2W_zoomallC", kZoomAll, {20, 4, 7, 1}, L"", L"zoomAll", 2, 0.5f, 8, 3, 4, 0.01f},
    };
    for (const CameraSlider& s : camera)
        page.slider({.control = s.control,
                     .key = s.key,
                     .rect = s.rect,
                     .tag = s.tag,
                     .caption = s.caption,
                     .initial = s.initial,
                     .minimum = s.minimum,
                     .maximum = s.maximum,
                     .digits = s.digits,
                     .decimals = s.decimals,
                     .smallStep = s.step,
                     .largeStep = s.step});

    // The renderer compares the stored number with kLineHard to kDottedHard, so the items must
    // keep the order of those constants.
    page.menu({.control = L"Page1W_lineTypeC",
               .key = kLineType,
               .rect = {17, 2, 11, 1},
               .items = {L"line hard", L"line soft", L"dotted soft", L"dotted hard"},
               .selected = kLineHard});
    page.toggle({.control = L"Page1W_bypassC", .key = kBypass, .rect = {17, 3, 11, 1}, .caption = L"bypassBG"});

    addInfoLabels(page, {.page = L"Page3W", .column = 1, .width = 28.5f});

    // Settings common to both pads; each copy adds its name, row, defaults and a marker object of
    // its own.
    const LXPage::XYPad pad{.page = L"Page2W",
                            .column = 20,
                            .toggleWidth = 5,
                            .fieldWidth = 3,
                            .digits = 4,
                            .defaultsInPercent = true,
                            .radius = 20};
    LXPage::XYPad lookAt = pad;
    lookAt.name = kLookAtPad;
    lookAt.row = 0;
    lookAt.defaultX = lookAt.defaultY = 50;
    lookAt.marker = new LXInwardArrowsMarker();
    page.xyPad(lookAt);
    LXPage::XYPad eye = pad;
    eye.name = kEyePad;
    eye.row = 1;
    eye.defaultX = eye.defaultY = 40;
    eye.marker = new LXInwardArrowsMarker();
    page.xyPad(eye);

    setInfoTexts({.spare1 = L"openGL plugin. System requirements apply. Creates Dalmor half-line shift Deinterlace"});
}

} // namespace allplugins
