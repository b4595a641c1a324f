// Image controls (grid measure and pictures), clip controls and generic controls.
#include <cstring>
#include <memory>

#include "UiTestHarness.h"
#include "lx2d/Bitmap.h"
#include "ui/ClipControl.h"
#include "ui/ImageControl.h"

namespace lxtest {
namespace {

using allplugins::gridUnitHeight;
using allplugins::gridUnitWidth;
using allplugins::ImageControl;

// A picture of one colour that its test owns.
struct SolidPicture {
    // The width is widened before the multiplication, so the pixel count is computed as size_t and
    // not as int.
    SolidPicture(int width, int height, uint32_t argb) : pixels(static_cast<size_t>(width) * height, argb)
    {
        // The row length is given in bytes, four for each 32-bit pixel, with no padding between
        // rows. The bitmap gets the address of the vector's memory, so the vector must not be
        // resized afterwards.
        bitmap = std::make_unique<lx2d::Bitmap>(width, height, 4 * width, lx2d::PixelFormat32bppARGB,
                                                reinterpret_cast<std::uint8_t*>(pixels.data()));
    }
    // Declared before the bitmap, and so destroyed after it: the memory outlives the bitmap built
    // on it.
    std::vector<uint32_t> pixels;
    std::unique_ptr<lx2d::Bitmap> bitmap;
};

// The grid units are globals that measuring changes. The fixture puts them at 20 x 20 before each
// test and again after it, so no result depends on the order of the tests or leaks into another
// suite.
class PageControls : public ::testing::Test {
protected:
    PageControls() : builder(new RecordingPageBuilder())
    {
        gridUnitWidth = 20;
        gridUnitHeight = 20;
    }
    ~PageControls() override
    {
        gridUnitWidth = 20;
        gridUnitHeight = 20;
    }
    cPtr<RecordingPageBuilder> builder;
};

// With m_DrawIntoBox set, the control looks up a box that is already there. Having no picture, it
// divides the box's pixels by its own size in units: 800 / 40 = 20 and 600 / 40 = 15. The height
// is the telling one, as the width was 20 from the start.
TEST_F(PageControls, PicturelessControlMeasuresTheGridAndDrawsNothing)
{
    cPtr<RecordingWidget> box = builder->putWidget(L"MeasureMe", 800, 600);
    // A value no drawing would produce by chance, so that an untouched pixel can be recognised.
    // The fill itself is not recorded among the box's calls, which are expected to be empty below.
    box->fill(0x12345678u);
    ImageControl measure(nullptr, L"MeasureMe", 0.0f, 0.0f, 40.0f, 40.0f, cColour::kBlack, true);
    measure.m_DrawIntoBox = true;
    measure.create(builder, 0, 0, L"");
    EXPECT_EQ(gridUnitWidth, 20);
    EXPECT_EQ(gridUnitHeight, 15);
    EXPECT_TRUE(builder->calls.empty()); // no box added
    EXPECT_TRUE(box->calls.empty());     // not drawn, not updated
    EXPECT_EQ(box->pixel(399, 299), 0x12345678u);
}

// 830 / 40 and 810 / 40 fall on either side of a half. Cutting off the fraction would give 20 and
// 20, always rounding up 21 and 21; neither passes.
TEST_F(PageControls, MeasureRoundsToTheNearestPixel)
{
    builder->putWidget(L"MeasureMe", 830, 810);
    ImageControl measure(nullptr, L"MeasureMe", 0.0f, 0.0f, 40.0f, 40.0f, cColour::kBlack, true);
    measure.m_DrawIntoBox = true;
    measure.create(builder, 0, 0, L"");
    EXPECT_EQ(gridUnitWidth, 21);  // 20.75 rounds up
    EXPECT_EQ(gridUnitHeight, 20); // 20.25 rounds down
}

// The extent is the divisor of the measure, so a zero in either direction has to stop it for both.
// With the size {0, 40} the height alone could be measured as 600 / 40 = 15, yet it must stay 20.
TEST_F(PageControls, PicturelessControlWithoutExtentLeavesTheGridAlone)
{
    builder->putWidget(L"flat", 800, 600);
    // The first element spells out the pair type, because the bare braced ones after it have no
    // type to deduce.
    for (const auto& size : {std::pair<float, float>{0.0f, 40.0f}, {40.0f, 0.0f}, {0.0f, 0.0f}}) {
        ImageControl flat(nullptr, L"flat", 0.0f, 0.0f, size.first, size.second, cColour::kBlack, true);
        flat.m_DrawIntoBox = true;
        flat.create(builder, 0, 0, L"");
        EXPECT_EQ(gridUnitWidth, 20);
        EXPECT_EQ(gridUnitHeight, 20);
    }
}

TEST_F(PageControls, StretchedPictureFillsItsGridSizeFromTheTopLeftCorner)
{
    // Picture and box are scaled by different units here: 7 x 2 units make a picture of 140 x 30
    // pixels in a box of 210 x 60. That leaves a strip to the right and one below in which the
    // background can be read.
    gridUnitWidth = 20;
    gridUnitHeight = 15;
    builder->unitWidth = 30; // the host gives the box more room than the picture takes
    builder->unitHeight = 30;
    SolidPicture red(4, 4, 0xFFFF0000u);
    // The position {1, 2} places the box on the page and does not shift the picture inside it, so
    // red is expected from pixel (0, 0). The blue has alpha 0, to show that the background is made
    // opaque.
    ImageControl control(red.bitmap.get(), L"pic", 1.0f, 2.0f, 7.0f, 2.0f, cColour(0.0f, 0.0f, 1.0f, 0.0f), true);
    control.create(builder, 0, 0, L"");

    ASSERT_EQ(builder->calls.size(), 1u);
    EXPECT_EQ(builder->calls[0].kind, "box");
    EXPECT_EQ(builder->calls[0].control, L"pic");
    cPtr<RecordingWidget> box = builder->widget(L"pic");
    EXPECT_EQ(box->pixel(0, 0), 0xFFFF0000u);
    // The last pixel of the picture: 7 * 20 - 1 = 139 and 2 * 15 - 1 = 29.
    EXPECT_EQ(box->pixel(139, 29), 0xFFFF0000u);
    // Outside the 140 x 30 picture: the background, made opaque.
    EXPECT_EQ(box->pixel(140, 10), 0xFF0000FFu);
    EXPECT_EQ(box->pixel(10, 30), 0xFF0000FFu);
    ASSERT_FALSE(box->calls.empty());
    // The update has to be the last call, after the drawing, for the widget to show the finished
    // pixels.
    EXPECT_EQ(box->calls.back().op, "update");
}

TEST_F(PageControls, UnstretchedPictureKeepsItsOwnSizeClippedByTheBox)
{
    // At 50 x 50 the picture is larger than the box in both directions, so drawing has to stop at
    // the right and at the bottom edge.
    SolidPicture green(50, 50, 0xFF00FF00u);
    ImageControl control(green.bitmap.get(), L"pic", 0.0f, 0.0f, 2.0f, 1.0f, cColour::kBlack, false);
    control.create(builder, 0, 0, L"");
    cPtr<RecordingWidget> box = builder->widget(L"pic");
    EXPECT_EQ(box->pixel(39, 19), 0xFF00FF00u); // the 40 x 20 box is covered
}

TEST_F(PageControls, ImageIntoAMissingBoxAddsNothingAndDrawsNothing)
{
    SolidPicture green(4, 4, 0xFF00FF00u);
    ImageControl control(green.bitmap.get(), L"absent", 0.0f, 0.0f, 2.0f, 1.0f, cColour::kBlack, true);
    // This flag asks for a box that exists. When the lookup finds none, create ends without adding
    // one in its place.
    control.m_DrawIntoBox = true;
    control.create(builder, 0, 0, L"");
    EXPECT_TRUE(builder->calls.empty());
    EXPECT_EQ(builder->widget(L"absent"), nullptr);
}

TEST_F(PageControls, ImageIntoABoxWithoutPixelsStops)
{
    // The last argument gives the widget its size but no pixels. The size alone would allow a
    // measure of 600 / 40 = 15, so the height staying at 20 shows that create stops before it
    // measures.
    cPtr<RecordingWidget> box = builder->putWidget(L"MeasureMe", 800, 600, false);
    ImageControl measure(nullptr, L"MeasureMe", 0.0f, 0.0f, 40.0f, 40.0f, cColour::kBlack, true);
    measure.m_DrawIntoBox = true;
    measure.create(builder, 0, 0, L"");
    EXPECT_EQ(gridUnitWidth, 20);
    EXPECT_EQ(gridUnitHeight, 20);
}

// The page name goes into the control name alone; key and caption stay the bare name. Without a
// page the underscore remains, which gives "_clip".
TEST_F(PageControls, ClipSelectorIsNamedAfterPageAndKey)
{
    allplugins::ClipControl paged(L"clip", 1.0f, 2.0f, 6.0f, 1.0f);
    paged.m_Page = L"Page1W";
    paged.create(builder, 0, 0, L"");
    allplugins::ClipControl bare(L"clip", 0.0f, 0.0f, 6.0f, 1.0f);
    bare.create(builder, 0, 0, L"");

    ASSERT_EQ(builder->calls.size(), 2u);
    EXPECT_EQ(builder->calls[0].kind, "clip");
    EXPECT_EQ(builder->calls[0].control, L"Page1W_clip");
    EXPECT_EQ(builder->calls[0].key, L"clip");
    EXPECT_EQ(builder->calls[0].caption, L"clip");
    EXPECT_EQ((std::vector<float>{builder->calls[0].rect.x, builder->calls[0].rect.y, builder->calls[0].rect.w,
                                  builder->calls[0].rect.h}),
              (std::vector<float>{1.0f, 2.0f, 6.0f, 1.0f}));
    EXPECT_EQ(builder->calls[1].control, L"_clip");
}

// Callers set fields through the returned pointers after further controls were added, so the
// page's containers must not move their elements as they grow. Fifty more of each kind would make
// a plain vector reallocate.
TEST_F(UiFixture, AddedControlsStayAtTheirAddressesWhileMoreAreAdded)
{
    attachAll();
    allplugins::XYControl* first = ui->addXYControl(L"a", 0.0f, 0.0f, 5, 4, 0, false, false, nullptr);
    ImageControl* image = ui->addImageControl(nullptr, L"img", 0.0f, 0.0f, 1.0f, 1.0f, cColour::kBlack, false);
    allplugins::ClipControl* clip = ui->addClipControl(L"clip", 0.0f, 0.0f, 3, 1);
    // The pads get names of their own, p0 to p49, while the images and clips repeat one name:
    // adding does not need unique names.
    for (int i = 0; i < 50; ++i) {
        ui->addXYControl(L"p" + std::to_wstring(i), 0.0f, 0.0f, 5, 4, 0, false, false, nullptr);
        ui->addImageControl(nullptr, L"i", 0.0f, 0.0f, 1.0f, 1.0f, cColour::kBlack, false);
        ui->addClipControl(L"c", 0.0f, 0.0f, 3, 1);
    }
    EXPECT_EQ(first, &ui->m_XYControls.front());
    EXPECT_EQ(first->m_Name, L"a");
    EXPECT_EQ(image->m_Name, L"img");
    EXPECT_EQ(clip->m_Name, L"clip");
    // The width is passed as the integer 3 and kept as a float.
    EXPECT_EQ(clip->m_Width, 3.0f);
}

// Each of the three event handlers may take a reference to the box's widget while it looks up the
// control, and has to give it back. One too many would leak the widget, one too few would destroy
// it early.
TEST_F(UiFixture, GenericControlReleasesTheWidgetOfABoxEvent)
{
    // The smallest control that can receive events: it adds a box under its own name, by which the
    // handlers below find it.
    class Quiet : public allplugins::GenericControl {
    public:
        Quiet() : GenericControl(L"quiet", 0.0f, 0.0f) {}
        void create(cPtr<tplugin::iUiBuilder> builder, int, int, const std::wstring&) override
        {
            builder->addBox(m_Name, rect(), cColour::kBlack);
        }
    };
    // The control is handed over as a raw pointer and is not deleted here; the page keeps it in
    // its list of generic controls.
    ui->build = [](TestUI& page) { page.attachGenericControl(new Quiet()); };
    attachAll();
    cPtr<RecordingWidget> box = builder().widget(L"quiet");
    // The count is taken while the local pointer already holds its own reference, so the same
    // number is expected as long as that pointer lives.
    const int held = box->getRefCount();
    ui->onWidgetPress(L"quiet", 1);
    ui->onWidgetRelease(L"quiet", 1);
    ui->onWidgetEvent(L"quiet", 1);
    EXPECT_EQ(box->getRefCount(), held);
}

} // namespace
} // namespace lxtest
