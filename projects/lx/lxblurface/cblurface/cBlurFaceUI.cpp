#include "cBlurFaceUI.h"

#include "BlurFaceMarker.h"
#include "BlurFaceSettings.h"
#include "image/PatternLinePainter.h"
#include "ui/BuiltinPictures.h"
#include "ui/ToggleControl.h"
#include "ui/TogglePictures.h"

namespace allplugins {

namespace {
using torvane::cColour;
using tplugin::cRect;

struct SliderRow {
    const wchar_t* control;
    const wchar_t* key;
    cRect rect;
    const wchar_t* caption;
    const wchar_t* unit;
    float defaultValue;
    float minimum;
    float maximum;
    int digits;
    int decimals;
    float step;
};
} // namespace

void cBlurFaceUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Params)
        return;
    if (cPtr<tplugin::iUiBuilder> builder = pageBuilder()) {
        m_Params->setBool(L"ForceSingleRenderProcess", true);
        m_Params->setBool(L"ResultHasKey", true);
        buildPage(*builder);
    }
    addMeasureAndBorders();
}

void cBlurFaceUI::buildPage(tplugin::iUiBuilder& builder)
{
    using D = BlurFaceDefaults;
    builder.addBox(L"MeasureMe", cRect{0, 0, 40, 40}, cColour::kDarkGrey);
    builder.addBox(L"masterBG", cRect{0, 0, 9, 6}, cColour::kBlack);
    builder.addToggle(L"master", L"master", true, L"master", L"Page1W", cRect{1, 1.5f, 7, 1}, L"BlurFace", 1);
    builder.addBox(L"Page1W", cRect{9, 0, 25, 5.5f}, cColour::kBlack);
    builder.addBox(L"PageAW", cRect{32.5f, 0, 7, 6}, cColour::kRed);
    attachImageControl(addImageToBox(logoBitmap(), L"PageAW", 30, 0, 6, 6, cColour::kBlack, true));

    builder.addLabel(L"Page1W_labelshape", L"lShape", cRect{0, 1, 3, 0.8f}, L"shape ->");
    builder.addMenu(L"Page1W_maskShapeC", L"maskShape", cRect{3, 1, 5, 0.8f}, {L"round", L"square"}, 0);

    const SliderRow shapeSliders[] = {
        {L"Page1W_maskSizeC", L"maskSize", cRect{0, 2, 8, 1}, L"size", L"", D::kSize, D::kSizeMin, D::kSizeMax, 2, 2,
         0.01f},
        {L"Page1W_maskAspectC", L"maskAspect", cRect{0, 3, 8, 1}, L"<--Wider ", L"     Taller-->", D::kAspect,
         D::kAspectMin, D::kAspectMax, 1, 1, 0.01f},
        {L"Page1W_softEdgeC", L"softEdge", cRect{0, 4, 8, 1}, L"softness", L"%", D::kSoftEdge, D::kSoftEdgeMin,
         D::kSoftEdgeMax, 2, 0, 0.1f},
    };
    for (const SliderRow& s : shapeSliders)
        builder.addSlider(s.control, s.key, s.rect, L"animate", s.caption, s.unit, s.defaultValue, s.minimum,
                          s.maximum, s.digits, s.decimals, s.step, s.step);

    builder.addLabel(L"Page1W_labelBlur", L"labelBlur", cRect{8.5f, 1, 6, 0.8f}, L"BLUR");
    builder.addToggle(L"Page1W_blur2C", L"blur2", true, L"", L"", cRect{10.5f, 2, 2, 1}, L"med", 1);
    builder.addToggle(L"Page1W_blur1C", L"blur1", false, L"Page1W_blur2C", L"", cRect{8.5f, 2, 2, 1}, L"low", 0);
    builder.addToggle(L"Page1W_blur3C", L"blur3", false, L"Page1W_blur2C", L"", cRect{12.5f, 2, 2, 1}, L"high", 0);
    builder.addToggle(L"Page1W_blur0C", L"blur0", false, L"Page1W_blur2C", L"", cRect{15, 2, 0.8f, 0.8f}, L"", 0);
    builder.addSlider(L"Page1W_masterFadeC", L"masterFade", cRect{8.5f, 3, 6, 2}, L"animate", L"opacity", L"%",
                      D::kFade, D::kFadeMin, D::kFadeMax, 2, 0, 0.5f, 0.5f);

    builder.addLabel(L"Page1W_labelSec", L"labelSec", cRect{15, 1, 9, 0.8f}, L"SECURITY");
    builder.addToggle(L"Page1W_noSecC", L"noSec", true, L"", L"", cRect{15, 2, 3, 1}, L"normal", 0);
    builder.addToggle(L"Page1W_highSecC", L"highSec", false, L"Page1W_noSecC", L"", cRect{18, 2, 3, 1}, L"high", 1);
    builder.addToggle(L"Page1W_maxSecC", L"maxSec", false, L"Page1W_noSecC", L"", cRect{21, 2, 3, 1}, L"max.", 0);

    // The centre is placed on the monitor only: its widgets take no room on the page.
    XYControl* centre = addXYControl(L"centre", 3, 1, 25, 4, 0, true, false, new MyXYControlRenderer());
    centre->m_ToggleWidth = 0;
    centre->m_SliderWidth = 0;
    centre->m_Radius = 75;
    centre->m_Page = L"Page1W";
    centre->m_AnimTag = L"animate";
    centre->m_DefaultX = static_cast<float>(m_PageWidth / 2);
    centre->m_DefaultY = static_cast<float>(m_PageHeight / 2);
    attachXYControl(centre);

    auto* highQuality = new ToggleControl(L"Page1W_ToggleHQ", 18.5f, 3.2f, false);
    highQuality->m_OnPicture = kHqOnPicture;
    highQuality->m_OffPicture = kHqOffPicture;
    highQuality->m_Width = 2;
    highQuality->m_Height = 2;
    attachGenericControl(highQuality);
}

void cBlurFaceUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    refreshXYControls(std::wstring());
}

void cBlurFaceUI::drawMaskOverlay(const cPtr<tplugin::iWidget>& overlay)
{
    if (!overlay || !m_Params)
        return;
    const BlurFaceSettings settings = BlurFaceSettings::read(*m_Params, static_cast<float>(m_PageWidth / 2),
                                                             static_cast<float>(m_PageHeight / 2));
    const BlurFaceGeometry region = BlurFaceGeometry::of(settings);
    const int outerWidth = region.shapeWidth();
    const int outerHeight = region.shapeHeight();
    // A shape of no width or height masks nothing, so there is no edge to show.
    if ((settings.shape != 0 && settings.shape != 1) || outerWidth <= 0 || outerHeight <= 0)
        return;
    const int innerWidth = static_cast<int>(static_cast<float>(outerWidth) * region.inner);
    const int innerHeight = static_cast<int>(static_cast<float>(outerHeight) * region.inner);
    const float cx = static_cast<float>(static_cast<int>(settings.centreX));
    const float cy = static_cast<float>(static_cast<int>(settings.centreY));

    PatternLinePainter painter(overlay);
    const cColour green(0.0f, 1.0f, 0.0f);
    const cColour red(1.0f, 0.0f, 0.0f);
    if (settings.shape == 1) {
        painter.setColourAndMode(green, PatternLinePainter::kDashes);
        painter.drawRect(cx, cy, static_cast<float>(outerWidth), static_cast<float>(outerHeight));
        painter.setColourAndMode(red, PatternLinePainter::kDashes);
        painter.drawRect(cx, cy, static_cast<float>(innerWidth), static_cast<float>(innerHeight));
    } else {
        painter.setColourAndMode(green, PatternLinePainter::kDashes);
        painter.drawArc(cx, cy, static_cast<float>(outerWidth / 2.0), static_cast<float>(outerHeight / 2.0), 0.0f,
                        360.0f);
        painter.setColourAndMode(red, PatternLinePainter::kDashes);
        painter.drawArc(cx, cy, static_cast<float>(innerWidth / 2.0), static_cast<float>(innerHeight / 2.0), 0.0f,
                        360.0f);
    }
}

} // namespace allplugins
