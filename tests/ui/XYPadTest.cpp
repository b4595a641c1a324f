// XY pads: their page widgets, the hit test, centred coordinates, the markers and the
// magnifier.
#include <cmath>
#include <cstring>
#include <ostream>

#include "UiTestHarness.h"
#include "ui/XYMarkers.h"

namespace lxtest {
namespace {

using allplugins::XYControl;

bool samePoint(const cPoint& p, float x, float y) { return p.x == x && p.y == y; }

TEST_F(UiFixture, PadWidgetsAreNamedAfterPageAndKeysAndLaidOutInOneRow)
{
    // The size is needed before the page is built: percent defaults are turned into pixels when
    // the pad is attached, 50 percent of 1920 giving 960 and 25 percent of 1080 giving 270.
    info->setSize(1920, 1080);
    ui->build = [](TestUI& page) {
        XYControl* pad = page.addXYControl(L"pos", 3.7f, 2.0f, 10, 4, 1, false, false, nullptr);
        // The fields are set between adding and attaching, because attaching creates the widgets
        // from them. Set later, they would miss the widget names, the animation tag and the
        // defaults.
        pad->m_Page = L"Page1W";
        pad->m_AnimTag = L"anim";
        pad->m_DefaultsInPercent = true;
        pad->m_DefaultX = 50.0f;
        pad->m_DefaultY = 25.0f;
        page.attachXYControl(pad);
        XYControl* bare = page.addXYControl(L"free", 0.0f, 4.0f, 10, 4, 1, false, false, nullptr);
        bare->m_DisplayName = L"Free point";
        page.attachXYControl(bare);
    };
    attachAll();

    const BuilderCall* toggle = builder().find(L"Page1W_pos.toggle");
    const BuilderCall* x = builder().find(L"Page1W_pos.x");
    const BuilderCall* y = builder().find(L"Page1W_pos.y");
    ASSERT_TRUE(toggle && x && y);
    EXPECT_EQ(toggle->kind, "toggle");
    EXPECT_EQ(toggle->key, L"pos.toggle");
    EXPECT_FALSE(toggle->initial);
    EXPECT_EQ(toggle->group, L"");
    EXPECT_EQ(toggle->page, L"");
    EXPECT_EQ(toggle->caption, L"pos");
    EXPECT_EQ(toggle->flag, 0);
    // Column 3.7 truncates to 3; the sliders follow at 3 + 5 and 3 + 5 + 5.
    EXPECT_EQ((std::vector<float>{toggle->rect.x, toggle->rect.y, toggle->rect.w, toggle->rect.h}),
              (std::vector<float>{3.0f, 2.0f, 5.0f, 1.0f}));
    EXPECT_EQ((std::vector<float>{x->rect.x, x->rect.y, x->rect.w, x->rect.h}),
              (std::vector<float>{8.0f, 2.0f, 5.0f, 1.0f}));
    EXPECT_EQ((std::vector<float>{y->rect.x, y->rect.y, y->rect.w, y->rect.h}),
              (std::vector<float>{13.0f, 2.0f, 5.0f, 1.0f}));

    for (const BuilderCall* slider : {x, y}) {
        EXPECT_EQ(slider->kind, "slider");
        EXPECT_EQ(slider->animationTag, L"anim");
        EXPECT_EQ(slider->unit, L"");
        EXPECT_EQ(slider->minimum, -8000.0f);
        EXPECT_EQ(slider->maximum, 8000.0f);
        EXPECT_EQ(slider->digits, 4);
        EXPECT_EQ(slider->decimals, 1);
        EXPECT_FLOAT_EQ(slider->smallStep, 0.1f);
        EXPECT_FLOAT_EQ(slider->largeStep, 0.1f);
    }
    EXPECT_EQ(x->key, L"pos.x");
    EXPECT_EQ(x->caption, L"X");
    EXPECT_EQ(y->caption, L"Y");
    // Percent defaults of a 1920 x 1080 page.
    EXPECT_FLOAT_EQ(x->defaultValue, 960.0f);
    EXPECT_FLOAT_EQ(y->defaultValue, 270.0f);

    // Without a page the widgets carry the bare keys; the toggle shows the display name.
    const BuilderCall* bareToggle = builder().find(L"free.toggle");
    ASSERT_NE(bareToggle, nullptr);
    EXPECT_EQ(bareToggle->caption, L"Free point");
    EXPECT_NE(builder().find(L"free.x"), nullptr);
    EXPECT_NE(builder().find(L"free.y"), nullptr);
}

TEST_F(UiFixture, AttachedPadReadsItsPositionBack)
{
    params->putFloat(L"p.x", 12.5f);
    ui->build = [](TestUI& page) {
        page.attachXYControl(page.addXYControl(L"p", 2.0f, 7.0f, 10, 4, 0, false, false, nullptr));
    };
    attachAll();
    const XYControl& pad = ui->m_XYControls.front();
    EXPECT_FLOAT_EQ(pad.m_X, 12.5f);
    EXPECT_FLOAT_EQ(pad.m_Y, 7.0f); // no Y value held: the row stays as the fallback
}

struct HitCase {
    int x, y;
    bool hits;
    friend std::ostream& operator<<(std::ostream& out, const HitCase& c)
    {
        return out << "pointer " << c.x << "," << c.y << (c.hits ? " hits" : " misses");
    }
};

class PadHitTest : public UiFixture, public ::testing::WithParamInterface<HitCase> {};

// Radius 10 at (100, 100): a hit needs a squared distance strictly below 100.
TEST_P(PadHitTest, HitsStrictlyInsideTheRadius)
{
    const HitCase c = GetParam();
    ui->attachInput(context);
    XYControl pad(L"p", 0.0f, 0.0f, 10, 4, 0, false, false, nullptr);
    pad.m_X = 100.0f;
    pad.m_Y = 100.0f;
    EXPECT_EQ(pad.hitTest(params, source, c.x, c.y), c.hits);
}

// The offsets lie on both sides of the edge: 6 and 8 give 36 + 64 = 100, a miss, while 6 and 7
// give 85, a hit. Straight to the right, 10 misses with 100 and 9 hits with 81. The last two cases
// repeat this with negative offsets, -8 and -6 against -7 and -6.
INSTANTIATE_TEST_SUITE_P(Boundary, PadHitTest,
                         ::testing::Values(HitCase{106, 108, false}, HitCase{106, 107, true}, HitCase{110, 100, false},
                                           HitCase{109, 100, true}, HitCase{100, 100, true}, HitCase{92, 94, false},
                                           HitCase{93, 94, true}));

TEST_F(UiFixture, CentredPadCountsFromThePictureCentre)
{
    info->setSize(1920, 1080);
    ui->build = [](TestUI& page) {
        // The last true makes the pad centred and the one before it selects it; its radius is 20.
        // The host values 0, 0 then mean the picture's centre, (960, 540).
        page.attachXYControl(page.addXYControl(L"c", 0.0f, 0.0f, 20, 4, 0, true, true, nullptr));
    };
    params->putFloat(L"c.x", 0.0f);
    params->putFloat(L"c.y", 0.0f);
    attachAll();

    ui->onRedraw();
    std::vector<WidgetCall> lines = overlay().callsOf("line");
    ASSERT_EQ(lines.size(), 2u);
    // The selected cross has arms of 10 around (960, 540).
    EXPECT_TRUE(samePoint(lines[0].points[0], 950.0f, 540.0f));
    EXPECT_TRUE(samePoint(lines[0].points[1], 971.0f, 540.0f));
    EXPECT_TRUE(samePoint(lines[1].points[0], 960.0f, 530.0f));
    EXPECT_TRUE(samePoint(lines[1].points[1], 960.0f, 551.0f));

    // The hit test works from the centre too: the pointer is 5 and 5 away from (960, 540), and 50
    // is below 20 squared. A move that missed would deselect the pad and leave nothing to drag.
    ui->onMouseMove(965.0f, 545.0f); // hover picks it up
    ui->onMouseDown(tplugin::cPoint{965.0f, 545.0f});
    ui->onMouseMove(970.0f, 530.0f);
    // The value stored is the pointer minus the centre, 970 - 960 = 10 and 530 - 540 = -10, so
    // negative Y is above the centre.
    EXPECT_FLOAT_EQ(params->getFloat(L"c.x", 99.0f), 10.0f);
    EXPECT_FLOAT_EQ(params->getFloat(L"c.y", 99.0f), -10.0f);
}

TEST_F(UiFixture, CentredPadWithoutInputLogsAndDoesNothing)
{
    // Without a source the centre is not known, so each of the three calls below must log one line
    // and stop before it hits, writes or draws.
    XYControl pad(L"c", 0.0f, 0.0f, 20, 4, 0, true, true, nullptr);
    EXPECT_FALSE(pad.hitTest(params, cPtr<tplugin::iSource>(), 0, 0));
    pad.setValueFromPointer(ui.get(), params, cPtr<tplugin::iSource>(), 5, 5);
    EXPECT_TRUE(params->writes().empty());
    pad.drawOnOverlay(monitor->overlay, cPtr<tplugin::iSource>(), 1);
    EXPECT_TRUE(overlay().calls.empty());

    const std::vector<std::wstring> lines = service->info();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(L"setValue:main input invalid"), std::wstring::npos);
    EXPECT_NE(lines[1].find(L"setValue:main input invalid"), std::wstring::npos);
    EXPECT_NE(lines[2].find(L"draw:main input invalid"), std::wstring::npos);
}

TEST(XYMarkers, BaseCrossIsSmallAndWhiteOrLargeAndRed)
{
    // The widget records calls without clipping them, so 8 by 8 is large enough although the
    // points lie outside it.
    cPtr<RecordingWidget> widget(new RecordingWidget(8, 8));
    allplugins::XYControlRenderer renderer;
    renderer.drawMarker(widget, 50, 40, false);
    renderer.drawMarker(widget, 50, 40, true);
    std::vector<WidgetCall> lines = widget->callsOf("line");
    // Two lines for each call: 0 and 1 belong to the small cross with arms of 5, 45 to 56, and 2
    // and 3 to the large one with arms of 10, 40 to 61.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(samePoint(lines[0].points[0], 45.0f, 40.0f));
    EXPECT_TRUE(samePoint(lines[0].points[1], 56.0f, 40.0f));
    EXPECT_TRUE(samePoint(lines[1].points[0], 50.0f, 35.0f));
    EXPECT_TRUE(samePoint(lines[1].points[1], 50.0f, 46.0f));
    EXPECT_EQ(lines[0].colours[0], cColour(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(samePoint(lines[2].points[0], 40.0f, 40.0f));
    EXPECT_TRUE(samePoint(lines[2].points[1], 61.0f, 40.0f));
    EXPECT_EQ(lines[2].colours[0], cColour(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(renderer.markerColour(), 0xFFFFFFFFu);
}

TEST(XYMarkers, OutwardArrowsPointAwayFromThePoint)
{
    cPtr<RecordingWidget> widget(new RecordingWidget(8, 8));
    allplugins::outwardArrowsMarker(widget, 100, 50, true);
    // The order of drawing is part of the check: dot, ring, then the heads, with the left one at
    // 2, the upper one at 4 and the lower one at 5.
    ASSERT_EQ(widget->calls.size(), 6u);
    EXPECT_EQ(widget->calls[0].op, "dot");
    EXPECT_EQ(widget->calls[0].radius, 5.0f);
    EXPECT_EQ(widget->calls[1].op, "circle");
    EXPECT_EQ(widget->calls[1].radius, 3.0f);
    EXPECT_EQ(widget->calls[1].colours[0], cColour(1.0f, 0.5f, 0.5f));
    // Selected: d = 20, h = 10, e = 2; tips 20 out, bases 10 out.
    const WidgetCall& left = widget->calls[2];
    EXPECT_TRUE(samePoint(left.points[0], 80.0f, 50.0f));
    EXPECT_TRUE(samePoint(left.points[1], 90.0f, 52.0f));
    EXPECT_TRUE(samePoint(left.points[2], 90.0f, 48.0f));
    const WidgetCall& down = widget->calls[5];
    // The corners of this head come in another order than those of the left one: the two base
    // corners at 50 + 10, then the tip at 50 + 20.
    EXPECT_TRUE(samePoint(down.points[0], 102.0f, 60.0f));
    EXPECT_TRUE(samePoint(down.points[1], 98.0f, 60.0f));
    EXPECT_TRUE(samePoint(down.points[2], 100.0f, 70.0f));
    EXPECT_EQ(down.colours[0], cColour(1.0f, 0.0f, 0.0f));

    // Not selected: d = 11, h = 5, e = 0 (each head collapses to a line).
    widget->calls.clear();
    allplugins::outwardArrowsMarker(widget, 100, 50, false);
    const WidgetCall& up = widget->calls[4];
    EXPECT_TRUE(samePoint(up.points[0], 100.0f, 39.0f));
    EXPECT_TRUE(samePoint(up.points[1], 100.0f, 45.0f));
    EXPECT_TRUE(samePoint(up.points[2], 100.0f, 45.0f));
    EXPECT_EQ(up.colours[1], cColour(1.0f, 1.0f, 1.0f));
}

TEST(XYMarkers, InwardArrowsHaveTheirTipsOnePixelFromThePoint)
{
    cPtr<RecordingWidget> widget(new RecordingWidget(8, 8));
    // The calls are made in this order so that heads 0 to 3 are the unselected marker and heads 4
    // to 7 the selected one.
    allplugins::inwardArrowsMarker(widget, 10, 20, false);
    allplugins::inwardArrowsMarker(widget, 10, 20, true);
    std::vector<WidgetCall> heads = widget->callsOf("triangle");
    ASSERT_EQ(heads.size(), 8u);
    // Not selected, yellow, d = 10, e = 3: the right-hand head.
    EXPECT_TRUE(samePoint(heads[0].points[0], 11.0f, 20.0f));
    EXPECT_TRUE(samePoint(heads[0].points[1], 20.0f, 23.0f));
    EXPECT_TRUE(samePoint(heads[0].points[2], 20.0f, 17.0f));
    EXPECT_EQ(heads[0].colours[0], cColour(1.0f, 1.0f, 0.0f));
    // Selected, red, d = 15, e = 5: the head above.
    EXPECT_TRUE(samePoint(heads[7].points[0], 10.0f, 19.0f));
    EXPECT_TRUE(samePoint(heads[7].points[1], 15.0f, 5.0f));
    EXPECT_TRUE(samePoint(heads[7].points[2], 5.0f, 5.0f));
    EXPECT_EQ(heads[7].colours[1], cColour(1.0f, 0.0f, 0.0f));
}

TEST(XYMarkers, WedgesPointOutwardsInBlackWithAYellowCopyOnePixelDownAndRight)
{
    cPtr<RecordingWidget> widget(new RecordingWidget(8, 8));
    allplugins::wedgesMarker(widget, 100, 50, false);
    std::vector<WidgetCall> wedges = widget->callsOf("triangle");
    // Four black wedges come first and their four yellow copies after them, so wedge i and wedge i
    // + 4 belong together. Being drawn later, the copies cover the black where the two overlap.
    ASSERT_EQ(wedges.size(), 8u);
    // Reach 15, half width 1, bases at 15 / 2 = 7: the left wedge in black, then its copy.
    EXPECT_TRUE(samePoint(wedges[0].points[0], 85.0f, 50.0f));
    EXPECT_TRUE(samePoint(wedges[0].points[1], 93.0f, 51.0f));
    EXPECT_TRUE(samePoint(wedges[0].points[2], 93.0f, 49.0f));
    EXPECT_EQ(wedges[0].colours[0], cColour(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(samePoint(wedges[4].points[0], 86.0f, 51.0f));
    EXPECT_EQ(wedges[4].colours[0], cColour(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(wedges[4].colours[1], cColour(1.0f, 1.0f, 0.0f));

    // Selected: reach 25, half width 2, bases at 12; the colours stay.
    widget->calls.clear();
    allplugins::wedgesMarker(widget, 100, 50, true);
    wedges = widget->callsOf("triangle");
    ASSERT_EQ(wedges.size(), 8u);
    const WidgetCall& down = wedges[3];
    EXPECT_TRUE(samePoint(down.points[0], 100.0f, 75.0f));
    EXPECT_TRUE(samePoint(down.points[1], 102.0f, 62.0f));
    EXPECT_TRUE(samePoint(down.points[2], 98.0f, 62.0f));
    EXPECT_EQ(wedges[7].colours[0], cColour(1.0f, 1.0f, 0.0f));
}

TEST(XYMarkers, TheTargetIsADotARingAndFourHeadsPointingIn)
{
    cPtr<RecordingWidget> widget(new RecordingWidget(8, 8));
    for (const bool selected : {false, true}) {
        widget->calls.clear();
        allplugins::targetMarker(widget, 40, 30, selected);
        const cColour colour = selected ? cColour(1.0f, 0.0f, 0.0f) : cColour(1.0f, 1.0f, 0.0f);
        ASSERT_EQ(widget->callsOf("circle").size(), 1u);
        ASSERT_EQ(widget->callsOf("dot").size(), 1u);
        const float ring = widget->callsOf("dot")[0].radius;
        std::vector<WidgetCall> heads = widget->callsOf("triangle");
        ASSERT_EQ(heads.size(), 4u);
        // The sizes of the heads are left free; what must hold is that the first corner is the tip
        // and that the heads point in, towards (40, 30).
        for (const WidgetCall& head : heads) {
            // The tip lies outside the ring, nearer the point than the base.
            const auto distance = [](const cPoint& p) { return std::hypot(p.x - 40.0f, p.y - 30.0f); };
            EXPECT_GT(distance(head.points[0]), ring);
            EXPECT_LT(distance(head.points[0]), distance(head.points[1]));
            EXPECT_EQ(head.colours[0], colour);
        }
        if (selected)
            EXPECT_GT(ring, 6.0f);
        else
            EXPECT_EQ(ring, 6.0f);
    }
}

// A renderer whose magnifier frame is a given colour.
class FramedRenderer : public allplugins::XYControlRenderer {
public:
    explicit FramedRenderer(std::uint32_t colour) : m_Colour(colour) {}
    // Overriding the colour alone leaves the marker drawing as it is, and a colour other than the
    // base white shows that the magnifier asks the renderer for it.
    std::uint32_t markerColour() override { return m_Colour; }

private:
    std::uint32_t m_Colour;
};

class Magnifier : public UiFixture {
protected:
    // A 64 x 48 input whose every pixel tells its position: blue = x, green = y, red = 77.
    void SetUp() override
    {
        // All of this must be in place before attachAll runs, since the page is attached to
        // whatever source, context and overlay the fixture holds then. info is shared with the new
        // source, so the reported size and the picture agree at 64 by 48.
        info->setSize(64, 48);
        source = cPtr<FakeSource>(new FakeSource(
            [](int, int format) {
                cPtr<MemoryImage> image(new MemoryImage(64, 48, 3, 4));
                EXPECT_EQ(format, 0);
                for (int y = 0; y < 48; ++y)
                    for (int x = 0; x < 64; ++x) {
                        // Three bytes a pixel, blue first. Both coordinates are below 256, so they
                        // fit in a byte without wrapping and a magnified colour tells exactly
                        // which pixel it came from.
                        unsigned char* p = image->row(y) + 3 * x;
                        p[0] = static_cast<unsigned char>(x);
                        p[1] = static_cast<unsigned char>(y);
                        p[2] = 77;
                    }
                return image;
            },
            info));
        context = cPtr<FakeContext>(new FakeContext(source));
        monitor->overlay = cPtr<RecordingWidget>(new RecordingWidget(200, 200));
        ui->build = [this](TestUI& page) {
            XYControl* pad = page.addXYControl(L"m", 0.0f, 0.0f, 10, 4, 0, true, false,
                                               new FramedRenderer(0xFF00FF00u));
            // Read when the page is built, so a test changes the flag before it calls redraw().
            pad->m_Magnifier = magnifier;
            page.attachXYControl(pad);
        };
        params->putFloat(L"m.x", 30.0f);
        params->putFloat(L"m.y", 20.0f);
    }
    // Attaches and builds again on each call, then sets the frame and wipes the overlay, so the
    // pixels checked afterwards come from this redraw and not from an earlier one.
    void redraw()
    {
        attachAll();
        ui->setCurrentFrame(3);
        overlay().fill(0x00000000u);
        ui->onRedraw();
    }
    // The magnified source pixel of cell (column, row): 10 + 10 * index onwards.
    uint32_t cellCentre(int column, int row) { return overlay().pixel(15 + 10 * column, 15 + 10 * row); }

    bool magnifier = true;
};

TEST_F(Magnifier, ShowsTheSquareAroundTheMarkerWhileF11OrZIsHeld)
{
    for (lxos::eKey key : {lxos::eKey::F11, lxos::eKey::Z}) {
        KeyboardAndBeep::held() = {key};
        redraw();
        // The 16 x 16 square starts 8 pixels left of and above the marker at (30, 20).
        EXPECT_EQ(cellCentre(3, 5), 0xFF4D0000u | (17u << 8) | 25u);
        // The square starts at source pixel (22, 12). Cell (12, 9) is then pixel (34, 21), which
        // gives blue 34, green 21 and the fixed red 77, 0x4D in hex.
        EXPECT_EQ(cellCentre(12, 9), 0xFF4D0000u | (21u << 8) | 34u);
        // The pixel under the marker is the one in the framed centre cell: the frame lies on
        // that cell's edges, and the cell to its left is shown unframed.
        EXPECT_EQ(overlay().pixel(95, 95), 0xFF4D0000u | (20u << 8) | 30u);
        // The marker is 8 cells in, so its cell covers 90 to 99 and has its middle at 95. At 90
        // the frame covers the picture, and 85 is the middle of the cell before it, source column
        // 29.
        EXPECT_NE(overlay().pixel(90, 95), 0xFF4D0000u | (20u << 8) | 30u);
        EXPECT_EQ(overlay().pixel(85, 95), 0xFF4D0000u | (20u << 8) | 29u);
        // The frame is drawn in the renderer's marker colour.
        EXPECT_EQ(overlay().pixel(10, 100), 0xFF00FF00u);
        EXPECT_EQ(overlay().pixel(170, 100), 0xFF00FF00u);
        // The picture was asked for at the current frame in 8-bit RGB.
        ASSERT_FALSE(source->requests.empty());
        EXPECT_EQ(source->requests.back(), (std::pair<int, int>{3, 0}));
    }
}

TEST_F(Magnifier, StaysHiddenWithoutTheKeyOrTheFlagOrTheSelection)
{
    redraw(); // no key held
    // (45, 65) is the middle of cell (3, 5), which would show the input if the magnifier were
    // drawn. The empty request list shows that without a key the picture is not even fetched.
    EXPECT_EQ(overlay().pixel(45, 65), 0x00000000u);
    EXPECT_TRUE(source->requests.empty());

    KeyboardAndBeep::held() = {lxos::eKey::X};
    redraw();
    EXPECT_EQ(overlay().pixel(45, 65), 0x00000000u);

    KeyboardAndBeep::held() = {lxos::eKey::Z};
    ui->onMouseMove(150.0f, 150.0f); // hovering elsewhere deselects the pad
    overlay().fill(0x00000000u);
    // Calls onRedraw directly, because redraw() would build the page again, and a build selects
    // the first pad when none is marked.
    ui->onRedraw();
    EXPECT_EQ(overlay().pixel(45, 65), 0x00000000u);
}

TEST_F(Magnifier, IsNotShownForAPadWithoutTheFlag)
{
    magnifier = false;
    KeyboardAndBeep::held() = {lxos::eKey::F11};
    redraw();
    EXPECT_EQ(overlay().pixel(45, 65), 0x00000000u);
    EXPECT_TRUE(source->requests.empty());
}

TEST_F(UiFixture, BaseMarkerColourFramesTheMagnifierInOpaqueWhite)
{
    info->setSize(32, 32);
    source = cPtr<FakeSource>(new FakeSource(
        [](int, int) {
            cPtr<MemoryImage> image(new MemoryImage(32, 32, 3));
            // Clears the whole picture in one go, which needs row 0 to be the start of the storage
            // with the other rows following it.
            std::memset(image->row(0), 0, image->storage().size());
            return image;
        },
        info));
    context = cPtr<FakeContext>(new FakeContext(source));
    monitor->overlay = cPtr<RecordingWidget>(new RecordingWidget(200, 200));
    ui->build = [](TestUI& page) {
        // The pad has no stored position and sits at (0, 0), so the square reaches 8 pixels beyond
        // the picture to the left and above. The frame must be drawn there all the same, in the
        // colour of the base renderer, which is used when the renderer passed is null.
        XYControl* pad = page.addXYControl(L"m", 0.0f, 0.0f, 10, 4, 0, true, false, nullptr);
        pad->m_Magnifier = true;
        page.attachXYControl(pad);
    };
    KeyboardAndBeep::held() = {lxos::eKey::F11};
    attachAll();
    ui->onRedraw();
    EXPECT_EQ(overlay().pixel(10, 100), 0xFFFFFFFFu);
}

} // namespace
} // namespace lxtest
