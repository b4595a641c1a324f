// The timer's classes on the recording page host, for what lxhost cannot show or hand the plug-in: the pads'
// labels on the monitor overlay, a stored initial letter outside the menu, and an input without a width.
#include <memory>
#include <random>
#include <string>

#include "DrawTarget.h"
#include "PageHostFixture.h"
#include "TimerKeys.h"
#include "TimerPadMarker.h"
#include "cTimerRenderer.h"
#include "cTimerUI.h"
#include "shared/LXSharedData.h"

using namespace lxtest;
using namespace allplugins;

using TimerUI = PageHostFixture<cTimerUI>;

TEST(TimerPadMarker, TheTextPadsLabelGivesItsPositionTheShadowsTheirNameAlone)
{
    EXPECT_EQ(cTimerPadMarker(L"Text Position").labelText(-300, 100), L"Text Position:  x: -300\ty: 100");
    EXPECT_EQ(cTimerPadMarker(L"Text Shadow").labelText(-250, 100), L"Text Shadow");
    EXPECT_EQ(cTimerPadMarker(L"Box Shadow").labelText(-200, 100), L"Box Shadow");
}

// A selected pad's label: a mid-grey strip of 350 x 40 across the overlay's top-left corner with the label in black
// over a white copy one pixel down and right; nothing below the strip.
TEST_F(TimerUI, TheSelectedPadsLabelIsDrawnOnAGreyStrip)
{
    monitor->overlay = cPtr<RecordingWidget>(new RecordingWidget(400, 60));
    attachAll();
    ui->onRedraw();
    EXPECT_EQ(overlay().pixel(345, 35), 0xFF7F7F7Fu);
    EXPECT_EQ(overlay().pixel(2, 2), 0xFF7F7F7Fu);
    EXPECT_NE(overlay().pixel(200, 45), 0xFF7F7F7Fu);
    bool black = false, white = false;
    for (int y = 10; y < 40; ++y)
        for (int x = 20; x < 120; ++x) {
            black |= overlay().pixel(x, y) == 0xFF000000u;
            white |= overlay().pixel(x, y) == 0xFFFFFFFFu;
        }
    EXPECT_TRUE(black);
    EXPECT_TRUE(white);
}

// A stored initial beyond "Z" (a hand-edited project) counts as "?": the font choice is emptied, and no family list
// is looked up past the initials.
TEST_F(TimerUI, AnInitialOutsideTheMenuEmptiesTheFontChoice)
{
    attachAll();
    for (const int initial : {27, 1000, -1}) {
        SCOPED_TRACE(initial);
        params->putInt(timer::kFontName, 1);
        params->putInt(timer::kFontInitial, initial);
        ui->onParamChange(timer::kFontInitial);
        EXPECT_FALSE(params->hasParameter(timer::kFontName));
    }
}

namespace {

// One timer frame of 160 x 60 drawn by the renderer with the shared data given (none: no format information).
std::unique_ptr<DrawTarget> drawTimerFrame(LXSharedData* shared)
{
    cPtr<FakeParameterSet> p(new FakeParameterSet());
    p->putString(timer::kText, L"00:00");
    p->putFloat(timer::kFade, 100.0f);
    p->putFloat(L"FontHeight", 200.0f);
    p->putFloat(L"TextPosition.x", -40.0f);
    p->putBool(L"tShadowON", false);
    std::minstd_rand random;
    TextLayerStore layers;
    cTimerRenderer renderer(random, layers);
    renderer.setParameters(p);
    renderer.setSize(160, 60);
    renderer.setFrame(1, 100);
    renderer.setSharedData(shared);
    auto target = std::make_unique<DrawTarget>(160, 60, 0xFF202020u);
    renderer.render2D(&target->graphics);
    return target;
}

bool samePicture(const DrawTarget& a, const DrawTarget& b)
{
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 160; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

} // namespace

// The text pad counts in input pixels, scaled by the output width over the input's. An input of width 0, or no
// format information at all, counts as the output's width instead of dividing by 0.
TEST(TimerRenderer, AnInputWithoutAWidthScalesThePadByOne)
{
    auto sharedFor = [](int inputWidth) {
        auto shared = std::make_unique<LXSharedData>();
        cPtr<FakeFormatInfo> info(new FakeFormatInfo());
        info->setSize(inputWidth, 60);
        shared->setInputInfo(info);
        return shared;
    };
    const auto same = sharedFor(160), none = sharedFor(0), half = sharedFor(80);
    const auto reference = drawTimerFrame(same.get());
    EXPECT_FALSE(samePicture(*reference, DrawTarget(160, 60, 0xFF202020u)));
    EXPECT_TRUE(samePicture(*drawTimerFrame(nullptr), *reference));
    EXPECT_TRUE(samePicture(*drawTimerFrame(none.get()), *reference));
    // Half as wide an input doubles the pad's move: the text lands elsewhere.
    EXPECT_FALSE(samePicture(*drawTimerFrame(half.get()), *reference));
}
