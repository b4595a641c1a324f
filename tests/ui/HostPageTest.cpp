// A page built on the stand-in host's own page builder, monitor and parameter store: the
// grid measure, a toggle that shows the shipped picture files, and a pad on the overlay.
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "UiTestHarness.h"
#include "lxhost/GeneratedClip.h"
#include "lxhost/HostLog.h"
#include "lxhost/HostMonitor.h"
#include "lxhost/HostSource.h"
#include "lxhost/HostSourceContext.h"
#include "lxhost/PageBuilder.h"
#include "lxhost/ParameterStore.h"
#include "ui/TogglePictures.h"
#include "ui/ToggleControl.h"

namespace lxtest {
namespace {

class HostPage : public ::testing::Test {
protected:
    HostPage()
        : clock(std::make_shared<lxhost::RenderClock>()), log(std::make_shared<lxhost::HostLog>()),
          clip(new lxhost::HostSource(
              std::make_unique<lxhost::GeneratedClip>(lxhost::GeneratedClip::Kind::Ramp, 320, 180, 10),
              lxhost::ClipTiming{}, clock, log)),
          params(new lxhost::ParameterStore()), builder(new lxhost::PageBuilder(params)),
          monitor(new lxhost::HostMonitor(builder, clip, clip->formatInfo())), ui(new TestUI())
    {
        log->setCapture(true, true);
        allplugins::gridUnitWidth = 33;
        allplugins::gridUnitHeight = 33;
        // The host hands a plug-in its folder, with the separator, as the module text.
        ui->moduleText = fromNarrow(LX_PLUGIN_DIR) + L"/";
        // Text on the host's overlay goes through the system's font libraries, whose
        // process-wide caches the leak checker would report; these tests need no text.
        ui->hookDrawsText = false;
        ui->build = [this](TestUI& page) {
            cPtr<tplugin::iUiBuilder> pageBuilder = page.pageBuilder();
            pageBuilder->addBox(L"MeasureMe", tplugin::cRect{0.0f, 0.0f, 40.0f, 40.0f}, cColour::kDarkGrey);
            toggle = new allplugins::ToggleControl(L"hq", 30.0f, 1.0f, false);
            toggle->m_OnPicture = allplugins::kHqOnPicture;
            toggle->m_OffPicture = allplugins::kHqOffPicture;
            toggle->m_Width = 2.0f;
            toggle->m_Height = 2.0f;
            page.attachGenericControl(toggle);
            allplugins::XYControl* pad = page.addXYControl(L"spot", 9.0f, 2.0f, 10, 4, 0, true, true, nullptr);
            pad->m_Page = L"Page1W";
            page.attachXYControl(pad);
            page.addMeasureAndBorders();
        };
        ui->attachInput(cPtr<tplugin::iSourceContext>(new lxhost::HostSourceContext(clip)));
        ui->attachMonitor(monitor);
        ui->onSetSettings(params);
    }
    ~HostPage() override
    {
        allplugins::gridUnitWidth = 20;
        allplugins::gridUnitHeight = 20;
    }

    static std::wstring fromNarrow(const char* text) { return std::wstring(text, text + std::strlen(text)); }

    // The toggle box's pixel at (x, y) as 0xAARRGGBB.
    uint32_t boxPixel(int x, int y)
    {
        cPtr<tplugin::iImage> image = builder->boxWidget(L"hq")->getImage();
        uint32_t value = 0;
        std::memcpy(&value, image->getPixels() + y * image->getPitch() + 4 * x, 4);
        return value;
    }

    ScopedFakeService service;
    KeyboardAndBeep keyboard;
    std::shared_ptr<lxhost::RenderClock> clock;
    std::shared_ptr<lxhost::HostLog> log;
    cPtr<lxhost::HostSource> clip;
    cPtr<lxhost::ParameterStore> params;
    cPtr<lxhost::PageBuilder> builder;
    cPtr<lxhost::HostMonitor> monitor;
    cPtr<TestUI> ui;
    allplugins::ToggleControl* toggle = nullptr;
};

TEST_F(HostPage, MeasuresTheHostsGrid)
{
    EXPECT_EQ(allplugins::gridUnitWidth, static_cast<int>(lxhost::PageBuilder::kGridUnit));
    EXPECT_EQ(allplugins::gridUnitHeight, static_cast<int>(lxhost::PageBuilder::kGridUnit));
    EXPECT_TRUE(builder->control(L"Border3").has_value());
}

TEST_F(HostPage, ToggleShowsTheShippedPictureOfItsState)
{
    // The 2 x 2 unit box is 40 x 40 pixels, the pictures' own size.
    const allplugins::PicturePainter off = allplugins::paintHqToggle(false);
    const allplugins::PicturePainter on = allplugins::paintHqToggle(true);
    ASSERT_NE(off.at(20, 20), on.at(20, 20));
    EXPECT_EQ(boxPixel(20, 20), off.at(20, 20));
    EXPECT_EQ(boxPixel(5, 30), off.at(5, 30));

    ui->onWidgetPress(L"hq", 0);
    ui->onWidgetRelease(L"hq", 0);
    EXPECT_TRUE(params->getBool(L"hq", false));
    EXPECT_EQ(boxPixel(20, 20), on.at(20, 20));
    EXPECT_EQ(boxPixel(5, 30), on.at(5, 30));
}

TEST_F(HostPage, CentredPadMarksThePictureCentreOnTheOverlay)
{
    ui->onRedraw();
    int lines = 0;
    for (const lxhost::DrawCall& call : monitor->overlay()->calls()) {
        if (call.op != "drawLine")
            continue;
        ++lines;
        // Both arms of the selected cross pass through the centre of the 320 x 180 picture.
        ASSERT_EQ(call.numbers.size(), 4u) << call.describe();
        const bool horizontal = call.numbers[1] == 90.0f && call.numbers[3] == 90.0f;
        const bool vertical = call.numbers[0] == 160.0f && call.numbers[2] == 160.0f;
        EXPECT_TRUE(horizontal || vertical) << call.describe();
    }
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(builder->control(L"Page1W_spot.toggle").has_value());
}

} // namespace
} // namespace lxtest
