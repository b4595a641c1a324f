// The timer's user-interface object on the recording page host, for what lxhost cannot show: the pads' labels on
// the monitor overlay, and a stored initial letter outside the menu.
#include <string>

#include "PageHostFixture.h"
#include "TimerKeys.h"
#include "TimerPadMarker.h"
#include "cTimerUI.h"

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
