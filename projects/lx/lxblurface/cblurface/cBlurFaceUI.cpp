/*
 * Builds the settings page when a parameter set arrives and draws the mask's outline over the
 * monitor. The controls are made under the blurface keys, with starting values and ranges from
 * BlurFaceDefaults. The outline reads the same keys back through BlurFaceSettings::read and takes
 * its sizes from BlurFaceGeometry::of, so it follows their limits and truncation. Both parts
 * depend on m_Params and do nothing without it.
 */
#include "cBlurFaceUI.h"

#include "BlurFaceKeys.h"
#include "BlurFaceMarker.h"
#include "BlurFaceSettings.h"
#include "image/PatternLinePainter.h"
#include "ui/BuiltinPictures.h"
#include "ui/TogglePictures.h"

namespace allplugins {

void cBlurFaceUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    // The argument is moved away here, so everything after this line works from m_Params.
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    // Without a page the controls are skipped, but the measure and borders below are still added.
    if (LXPage page = settingsPage())
        buildPage(page);
    addMeasureAndBorders();
}

void cBlurFaceUI::buildPage(LXPage& page)
{
    using D = BlurFaceDefaults;
    addPageFrame(page, {.tabs = {masterTab({.caption = L"BlurFace", .pageRect = tplugin::cRect{9, 0, 25, 5.5f}})}});
    page.box({.name = L"PageAW", .rect = {32.5f, 0, 7, 6}, .colour = cColour::kRed});
    // Shares the name PageAW with the box above and goes into it, so the box has to be made first.
    page.picture({.picture = logoBitmap(), .name = L"PageAW", .rect = {30, 0, 6, 6}, .intoExistingBox = true});

    page.label({.control = L"Page1W_labelshape", .key = L"lShape", .rect = {0, 1, 3, 0.8f}, .text = L"shape ->"});
    // The item order carries meaning: round stands at 0 and square at 1, the numbers
    // drawMaskOverlay tests in settings.shape. A new item placed before them would change what
    // stored projects show.
    page.menu({.control = L"Page1W_maskShapeC",
               .key = blurface::kShape,
               .rect = {3, 1, 5, 0.8f},
               .items = {L"round", L"square"}});

    // Starting values and limits are the constants that read() uses as fallbacks and, for size and
    // aspect, as clamp bounds, so a change belongs in BlurFaceDefaults and not here. Softness from
    // 5 to 50 percent leaves an inner share between 0.95 and 0.5.
    const LXPage::Slider shapeSliders[] = {
        {.control = L"Page1W_maskSizeC",
         .key = blurface::kSize,
         .rect = {0, 2, 8, 1},
         .tag = L"animate",
         .caption = L"size",
         .initial = D::kSize,
         .minimum = D::kSizeMin,
         .maximum = D::kSizeMax,
         .digits = 2,
         .decimals = 2,
         .smallStep = 0.01f,
         .largeStep = 0.01f},
        {.control = L"Page1W_maskAspectC",
         .key = blurface::kAspect,
         .rect = {0, 3, 8, 1},
         .tag = L"animate",
         .caption = L"<--Wider ",
         .unit = L"     Taller-->",
         .initial = D::kAspect,
         .minimum = D::kAspectMin,
         .maximum = D::kAspectMax,
         .digits = 1,
         .decimals = 1,
         .smallStep = 0.01f,
         .largeStep = 0.01f},
        {.control = L"Page1W_softEdgeC",
         .key = blurface::kSoftEdge,
         .rect = {0, 4, 8, 1},
         .tag = L"animate",
         .caption = L"softness",
         .unit = L"%",
         .initial = D::kSoftEdge,
         .minimum = D::kSoftEdgeMin,
         .maximum = D::kSoftEdgeMax,
         .digits = 2,
         .decimals = 0},
    };
    for (const LXPage::Slider& slider : shapeSliders)
        page.slider(slider);

    page.label({.control = L"Page1W_labelBlur", .key = L"labelBlur", .rect = {8.5f, 1, 6, 0.8f}, .text = L"BLUR"});
    // The key index gives the strength, 0 none to 3 high, whatever the order of the buttons here.
    // Medium starts selected, which has to agree with read(), where key 2 alone falls back to
    // true.
    page.radioGroup(
        {{.control = L"Page1W_blur2C",
          .key = blurface::kBlurKeys[2],
          .initial = true,
          .rect = {10.5f, 2, 2, 1},
          .caption = L"med",
          .flag = 1},
         {.control = L"Page1W_blur1C", .key = blurface::kBlurKeys[1], .rect = {8.5f, 2, 2, 1}, .caption = L"low"},
         {.control = L"Page1W_blur3C", .key = blurface::kBlurKeys[3], .rect = {12.5f, 2, 2, 1}, .caption = L"high"},
         {.control = L"Page1W_blur0C", .key = blurface::kBlurKeys[0], .rect = {15, 2, 0.8f, 0.8f}}});
    // Below 0.1 percent drawsNothing() holds and the render leaves before drawing.
    page.slider({.control = L"Page1W_masterFadeC",
                 .key = blurface::kOpacity,
                 .rect = {8.5f, 3, 6, 2},
                 .tag = L"animate",
                 .caption = L"opacity",
                 .unit = L"%",
                 .initial = D::kFade,
                 .minimum = D::kFadeMin,
                 .maximum = D::kFadeMax,
                 .digits = 2,
                 .decimals = 0,
                 .smallStep = 0.5f,
                 .largeStep = 0.5f});

    page.label({.control = L"Page1W_labelSec", .key = L"labelSec", .rect = {15, 1, 9, 0.8f}, .text = L"SECURITY"});
    // read() takes only the high and maximum keys; normal is simply the case where both are false.
    // Its own key serves the button on the page.
    page.radioGroup(
        {{.control = L"Page1W_noSecC",
          .key = blurface::kNormalSecurity,
          .initial = true,
          .rect = {15, 2, 3, 1},
          .caption = L"normal"},
         {.control = L"Page1W_highSecC",
          .key = blurface::kHighSecurity,
          .rect = {18, 2, 3, 1},
          .caption = L"high",
          .flag = 1},
         {.control = L"Page1W_maxSecC", .key = blurface::kMaxSecurity, .rect = {21, 2, 3, 1}, .caption = L"max."}});

    // The centre is placed on the monitor only: its widgets take no room on the page.
    page.xyPad({.name = blurface::kCentrePad,
                .page = L"Page1W",
                .column = 3,
                .row = 1,
                .toggleWidth = 0,
                .fieldWidth = 0,
                .digits = 4,
                .tag = L"animate",
                .defaultX = static_cast<float>(m_PageWidth / 2),
                .defaultY = static_cast<float>(m_PageHeight / 2),
                .selected = true,
                .radius = 75,
                .marker = new cBlurFaceMarker()});

    // Doubles the working scale and adds one blur pass, except with blur none, which stays at 0
    // passes.
    page.pictureToggle({.name = blurface::kHighQuality,
                        .rect = {18.5f, 3.2f, 2, 2},
                        .onPicture = kHqOnPicture,
                        .offPicture = kHqOffPicture});
}

// Refreshes the XY controls for any key, not just the centre pad's, once the base class has dealt
// with the change.
void cBlurFaceUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    refreshXYControls(std::wstring());
}

void cBlurFaceUI::drawMaskOverlay(const cPtr<tplugin::iWidget>& overlay)
{
    if (!overlay || !m_Params)
        return;
    // The fallback centre is the same middle of the page that buildPage gives the pad as its
    // default. The two must stay equal, or the outline would start away from the pad's point.
    const BlurFaceSettings settings = BlurFaceSettings::read(*m_Params, static_cast<float>(m_PageWidth / 2),
                                                             static_cast<float>(m_PageHeight / 2));
    const BlurFaceGeometry region = BlurFaceGeometry::of(settings);
    // The outline follows the inset mask shape, not the whole region: the defaults give a region
    // of 240 x 400 and a shape of 234 x 388.
    const int outerWidth = region.shapeWidth();
    // Small regions can bring these to zero or less: size 1 with aspect 5 gives half width 3, so a
    // shape width of 2 x 3 - 6 = 0.
    const int outerHeight = region.shapeHeight();
    // A shape of no width or height masks nothing, so there is no edge to show.
    if ((settings.shape != 0 && settings.shape != 1) || outerWidth <= 0 || outerHeight <= 0)
        return;
    // With softness 25 the inner share is 0.75, so 234 x 388 becomes 175 x 291, the 175.5 being
    // cut.
    const int innerWidth = static_cast<int>(static_cast<float>(outerWidth) * region.inner);
    const int innerHeight = static_cast<int>(static_cast<float>(outerHeight) * region.inner);
    // Cut to a whole pixel as of() does before it subtracts the half sizes, so the outline and the
    // region share one centre.
    const float cx = static_cast<float>(static_cast<int>(settings.centreX));
    const float cy = static_cast<float>(static_cast<int>(settings.centreY));

    PatternLinePainter painter(overlay);
    const cColour green(0.0f, 1.0f, 0.0f);
    const cColour red(1.0f, 0.0f, 0.0f);
    if (settings.shape == 1) {
        painter.setColourAndMode(green, PatternLinePainter::kDashes);
        // The rectangle is given by its centre and full sizes, while the arcs below take half
        // sizes.
        painter.drawRect(cx, cy, static_cast<float>(outerWidth), static_cast<float>(outerHeight));
        painter.setColourAndMode(red, PatternLinePainter::kDashes);
        painter.drawRect(cx, cy, static_cast<float>(innerWidth), static_cast<float>(innerHeight));
    } else {
        painter.setColourAndMode(green, PatternLinePainter::kDashes);
        // Halved in floating point to keep the half pixel of an odd size: 175 gives 87.5, where
        // integer division would give 87.
        painter.drawArc(cx, cy, static_cast<float>(outerWidth / 2.0), static_cast<float>(outerHeight / 2.0), 0.0f,
                        360.0f);
        painter.setColourAndMode(red, PatternLinePainter::kDashes);
        painter.drawArc(cx, cy, static_cast<float>(innerWidth / 2.0), static_cast<float>(innerHeight / 2.0), 0.0f,
                        360.0f);
    }
}

} // namespace allplugins
