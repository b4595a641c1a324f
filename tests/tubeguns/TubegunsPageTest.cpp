// The tube-gun page on the recording builder: the logo on the info page, and nothing
// without a monitor.
#include "TubegunsPageFixture.h"

using namespace tubegunstest;

TEST_F(TubegunsPage, TheLogoIsDrawnIntoTheInfoPage)
{
    attachAll();
    // The picture fills 3 by 1 units of the 20-pixel grid in the top-left corner of
    // "Page3W", on the black the control lays over the box.
    cPtr<RecordingWidget> infoPage = builder().widget(L"Page3W");
    ASSERT_TRUE(infoPage);
    const uint32_t black = 0xFF000000u;
    bool drawn = false;
    for (int y = 0; y < 20 && !drawn; ++y)
        for (int x = 0; x < 60 && !drawn; ++x)
            drawn = infoPage->pixel(x, y) != black;
    EXPECT_TRUE(drawn);
    EXPECT_EQ(infoPage->pixel(100, 50), black);
    EXPECT_EQ(infoPage->pixel(30, 40), black);
    // The other pages hold no picture.
    EXPECT_EQ(builder().widget(L"Page1W")->pixel(10, 10), 0u);
}

TEST_F(TubegunsPage, WithoutAMonitorNothingIsBuilt)
{
    ui->attachInput(context);
    ui->onSetSettings(params);
    EXPECT_TRUE(builder().calls.empty());
    EXPECT_TRUE(params->writes().empty());
}
