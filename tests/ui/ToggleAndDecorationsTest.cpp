// The picture toggle, the page decorations and the built-in pictures.
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "UiTestHarness.h"
#include "lx2d/Bitmap.h"
#include "ui/BuiltinPictures.h"
#include "ui/PicturePainter.h"
#include "ui/TogglePictures.h"
#include "ui/ToggleControl.h"

namespace lxtest {
namespace {

using allplugins::ToggleControl;

// Runs the toggle on a full page. A test changes host values or the module text first, then calls
// build(), which creates the page and afterwards clears the recorded writes and changes, so that
// what a test sees comes from its own clicks.
class Toggle : public UiFixture {
protected:
    // A toggle of 2 by 2 units named "hq" with the suite's HQ pictures.
    void build(bool initial)
    {
        // The function stays stored in ui->build after this method has returned, so initial is
        // captured by copy. It runs again on a page rebuild and then points toggle at the new
        // control.
        ui->build = [this, initial](TestUI& page) {
            toggle = new ToggleControl(L"hq", 3.0f, 1.0f, initial);
            toggle->m_OnPicture = allplugins::kHqOnPicture;
            toggle->m_OffPicture = allplugins::kHqOffPicture;
            toggle->m_Width = 2.0f;
            toggle->m_Height = 2.0f;
            page.attachGenericControl(toggle);
        };
        attachAll();
        params->clearWrites();
        ui->changes.clear();
    }
    // A redraw hands the picture's path to the widget as a text, so the last text call names the
    // picture now on show. Empty when nothing has been drawn; the widget itself must exist.
    std::wstring shownPicture()
    {
        std::vector<WidgetCall> texts = builder().widget(L"hq")->callsOf("text");
        return texts.empty() ? std::wstring() : texts.back().text;
    }
    ToggleControl* toggle = nullptr;
};

TEST_F(Toggle, CreatesABlackBoxWithEventsAndShowsThePictureOfItsState)
{
    build(false);
    const BuilderCall* box = builder().find(L"hq");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->kind, "box");
    EXPECT_EQ(box->colour, cColour(0.0f, 0.0f, 0.0f));
    EXPECT_EQ((std::vector<float>{box->rect.x, box->rect.y, box->rect.w, box->rect.h}),
              (std::vector<float>{3.0f, 1.0f, 2.0f, 2.0f}));
    ASSERT_EQ(builder().callsOf("events").size(), 1u);
    EXPECT_EQ(builder().callsOf("events")[0].control, L"hq");

    cPtr<RecordingWidget> widget = builder().widget(L"hq");
    std::vector<std::string> ops;
    for (const WidgetCall& call : widget->calls)
        ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"clear", "text", "update"}));
    const WidgetCall& text = widget->calls[1];
    // The box is in pixels: 2 units at 20 pixels each give 40 by 40.
    EXPECT_EQ((std::vector<int>{text.box[0], text.box[1], text.box[2], text.box[3]}), (std::vector<int>{0, 0, 40, 40}));
    // The module text and the relative name, with no separator put between them.
    EXPECT_EQ(text.text, L"/opt/lx/plugins/UI\\HQ_Off.bmp");
}

TEST_F(Toggle, StartsFromTheStoredStateWhenTheHostHasOne)
{
    params->putBool(L"hq", true);
    build(false);
    EXPECT_TRUE(toggle->m_State);
    EXPECT_EQ(shownPicture(), L"/opt/lx/plugins/UI\\HQ_On.bmp");
}

TEST_F(Toggle, KeepsItsStartingStateUnstoredWhenTheHostHasNone)
{
    build(true);
    EXPECT_TRUE(toggle->m_State);
    // Asks the host for the key itself and not for the recorded writes, which build() has cleared:
    // showing a toggle must not put its default into the parameter set.
    EXPECT_FALSE(params->hasParameter(L"hq"));
}

TEST_F(Toggle, PictureOfAModuleTextWithoutTrailingSeparatorIsJoinedAsIs)
{
    // Whoever supplies the module text must end it with a separator, as the harness default does.
    // Here "lib" runs straight into "UI\HQ_On.bmp".
    ui->moduleText = L"lib";
    build(true);
    EXPECT_EQ(shownPicture(), L"libUI\\HQ_On.bmp");
}

TEST_F(Toggle, ClickFlipsStoresReportsBeepsAndRedraws)
{
    build(false);
    ui->onWidgetPress(L"hq", 1);
    EXPECT_FALSE(toggle->m_State);
    EXPECT_TRUE(params->writes().empty());
    EXPECT_EQ(KeyboardAndBeep::beeps(), 0);

    ui->onWidgetRelease(L"hq", 1);
    EXPECT_TRUE(toggle->m_State);
    EXPECT_EQ(params->writes(), (std::vector<std::wstring>{L"setBool hq"}));
    EXPECT_TRUE(params->getBool(L"hq", false));
    EXPECT_EQ(ui->changes, (std::vector<std::wstring>{L"hq"}));
    EXPECT_EQ(KeyboardAndBeep::beeps(), 1);
    EXPECT_EQ(shownPicture(), L"/opt/lx/plugins/UI\\HQ_On.bmp");

    ui->onWidgetPress(L"hq", 1);
    ui->onWidgetRelease(L"hq", 1);
    EXPECT_FALSE(params->getBool(L"hq", true));
    EXPECT_EQ(KeyboardAndBeep::beeps(), 2);
    EXPECT_EQ(shownPicture(), L"/opt/lx/plugins/UI\\HQ_Off.bmp");
}

TEST_F(Toggle, WithoutParametersTheOwnerIsStillTold)
{
    // This toggle is neither created on a page nor attached, so it has no parameter set and no
    // widget. setState has to skip both and still change the state, beep and tell the owner, which
    // is set by hand.
    ToggleControl loose(L"loose", 0.0f, 0.0f, false);
    loose.m_Owner = ui.get();
    loose.setState(true);
    EXPECT_TRUE(loose.m_State);
    EXPECT_EQ(ui->changes, (std::vector<std::wstring>{L"loose"}));
    EXPECT_EQ(KeyboardAndBeep::beeps(), 1);
}

class Decorations : public UiFixture {
protected:
    void SetUp() override { builder().putWidget(L"MeasureMe", 800, 800); }
    // Returns an empty list for a control that was not created, so a comparison fails with a
    // readable message instead of following a null pointer. Inside this class it hides the rectOf
    // of the harness that takes a BuilderCall.
    std::vector<float> rectOf(const std::wstring& name)
    {
        const BuilderCall* call = builder().find(name);
        if (!call)
            return {};
        return {call->rect.x, call->rect.y, call->rect.w, call->rect.h};
    }
};

TEST_F(Decorations, BordersMeasureTheGridAndFrameThePage)
{
    allplugins::gridUnitWidth = 33; // replaced by the measure
    ui->build = [](TestUI& page) { page.addMeasureAndBorders(); };
    attachAll();
    EXPECT_EQ(allplugins::gridUnitWidth, 20);
    EXPECT_EQ(allplugins::gridUnitHeight, 20);

    EXPECT_EQ(builder().find(L"MeasureMe"), nullptr); // drawn into the page's own box
    ASSERT_FALSE(ui->m_ImageControls.empty());
    EXPECT_EQ(ui->m_ImageControls.front().m_Background, cColour::kDarkGrey); // unless the plug-in names one
    // The five pieces close the frame of a page 40 units wide and 6 high without overlapping.
    // Along the top, piece 1 covers 1 to 8, piece 5 covers 8 to 39.5 and piece 4 the last half
    // unit, so moving one edge means moving its neighbour.
    EXPECT_EQ(rectOf(L"Border1"), (std::vector<float>{1.0f, 0.0f, 7.0f, 1.5f}));
    EXPECT_EQ(rectOf(L"Border2"), (std::vector<float>{0.0f, 0.0f, 1.0f, 6.0f}));
    EXPECT_EQ(rectOf(L"Border3"), (std::vector<float>{1.0f, 5.5f, 38.5f, 0.5f}));
    EXPECT_EQ(rectOf(L"Border4"), (std::vector<float>{39.5f, 0.0f, 0.5f, 6.0f}));
    EXPECT_EQ(rectOf(L"Border5"), (std::vector<float>{8.0f, 0.0f, 31.5f, 0.5f}));
    for (const wchar_t* name : {L"Border1", L"Border2", L"Border3", L"Border4", L"Border5"})
        EXPECT_EQ(builder().find(name)->colour, cColour::kBlue) << name;

    // At 20 pixels a unit the bottom edge is drawn 770 pixels wide: its picture's own size,
    // pixel for pixel.
    cPtr<RecordingWidget> bottom = builder().widget(L"Border3");
    // The maker returns a new bitmap that the caller owns. The columns compared below are both
    // ends and the middle, where a stretch by a single pixel would show.
    std::unique_ptr<lx2d::Bitmap> picture(allplugins::border3Bitmap());
    for (int y = 0; y < 10; ++y)
        for (int x : {0, 1, 384, 768, 769}) {
            uint32_t expected = 0;
            std::memcpy(&expected, picture->row(y) + 4 * x, 4);
            EXPECT_EQ(bottom->pixel(x, y), expected) << x << "," << y;
        }
}

TEST_F(Decorations, MeasureTakesThePluginsMeasuringColour)
{
    ui->build = [](TestUI& page) { page.addMeasureAndBorders(cColour::kBlue); };
    attachAll();
    ASSERT_FALSE(ui->m_ImageControls.empty());
    EXPECT_EQ(ui->m_ImageControls.front().m_Name, L"MeasureMe");
    EXPECT_EQ(ui->m_ImageControls.front().m_Background, cColour::kBlue);
}

TEST_F(Decorations, LogoVariantMeasuresAndShowsTheLogo)
{
    ui->build = [](TestUI& page) { page.addMeasureAndLogo(); };
    attachAll();
    EXPECT_EQ(builder().find(L"MeasureMe"), nullptr);
    EXPECT_EQ(rectOf(L"logo"), (std::vector<float>{65.0f, 6.0f, 7.0f, 2.0f}));
    EXPECT_EQ(builder().find(L"logo")->colour, cColour::kMidGrey);
    EXPECT_EQ(ui->m_Pictures.size(), 1u);
    EXPECT_EQ(ui->m_Pictures[0]->GetWidth(), 142u);
}

TEST_F(Decorations, WithoutAPageBuilderNothingIsAdded)
{
    monitor->builder = nullptr;
    attachAll();
    ui->addMeasureAndBorders();
    ui->addMeasureAndLogo();
    EXPECT_TRUE(ui->m_ImageControls.empty());
    EXPECT_TRUE(ui->m_Pictures.empty());
}

TEST(BuiltinPictures, HaveTheirSizesAndShareTheirPixels)
{
    struct Expected {
        lx2d::Bitmap* (*make)();
        unsigned width, height;
    };
    const Expected pictures[] = {
        {allplugins::logoBitmap, 90, 30},     {allplugins::pageLogoBitmap, 142, 41},
        {allplugins::border1Bitmap, 140, 30}, {allplugins::border2Bitmap, 20, 120},
        {allplugins::border3Bitmap, 770, 10}, {allplugins::border4Bitmap, 10, 120},
        {allplugins::border5Bitmap, 630, 10},
    };
    for (const Expected& e : pictures) {
        std::unique_ptr<lx2d::Bitmap> first(e.make());
        std::unique_ptr<lx2d::Bitmap> second(e.make());
        ASSERT_TRUE(first && second);
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(first->GetWidth(), e.width);
        EXPECT_EQ(first->GetHeight(), e.height);
        EXPECT_EQ(first->GetPixelFormat(), lx2d::PixelFormat32bppARGB);
        EXPECT_EQ(first->stride(), static_cast<int>(4 * e.width));
        // Both bitmaps point into the same memory, so a write through one would show in the other
        // and neither may free the pixels.
        EXPECT_EQ(first->scan0(), second->scan0()); // one block of pixels, never copied
    }
}

// Reads a little-endian field of a bitmap file.
uint32_t field(const std::vector<std::uint8_t>& bytes, size_t at, int size)
{
    uint32_t value = 0;
    // Starts at the highest byte and shifts it up as lower ones are added: the bytes 18 00 in hex
    // give 0, then 0x18, which is 24. The caller must keep at + size within the file, since the
    // index is not checked.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<size_t>(i)];
    return value;
}

TEST(TogglePictures, EncodeAsBottomUp24BitBitmaps)
{
    for (bool on : {true, false}) {
        allplugins::PicturePainter picture = allplugins::paintHqToggle(on);
        const std::vector<std::uint8_t> bytes = allplugins::encodeBmp24(picture);
        ASSERT_EQ(bytes.size(), 54u + 40u * 120u); // 40 rows of 120 bytes, no padding needed
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(field(bytes, 2, 4), bytes.size());
        EXPECT_EQ(field(bytes, 10, 4), 54u);
        EXPECT_EQ(field(bytes, 14, 4), 40u);
        EXPECT_EQ(field(bytes, 18, 4), 40u);
        // The height is stored as a positive number, which in this format means the rows run from
        // the bottom up.
        EXPECT_EQ(field(bytes, 22, 4), 40u);
        EXPECT_EQ(field(bytes, 28, 2), 24u);
        EXPECT_EQ(field(bytes, 30, 4), 0u);
        // The file's first row is the picture's last; pixels are blue, green, red.
        const uint32_t bottomLeft = picture.at(5, 39);
        EXPECT_EQ(bytes[54], bottomLeft & 0xFFu);
        EXPECT_EQ(bytes[55], (bottomLeft >> 8) & 0xFFu);
        EXPECT_EQ(bytes[56], (bottomLeft >> 16) & 0xFFu);
        const uint32_t centre = picture.at(20, 20);
        // Row 20 counted from the top is row 19 from the bottom, so the pixel starts at 54 + 2280
        // + 60 = 2394, and its red byte is two further on.
        const size_t at = 54 + (39 - 20) * 120 + 20 * 3;
        EXPECT_EQ(bytes[at + 2], (centre >> 16) & 0xFFu);
    }
    // On and off differ.
    EXPECT_NE(allplugins::paintHqToggle(true).pixels(), allplugins::paintHqToggle(false).pixels());
}

TEST(TogglePictures, RowsArePaddedToFourBytes)
{
    allplugins::PicturePainter odd(3, 2, 0xFF102030u);
    const std::vector<std::uint8_t> bytes = allplugins::encodeBmp24(odd);
    // Three pixels take 9 bytes and are filled up to 12. Byte 9 is therefore padding, and the
    // second row starts at 12 with 0x30, the blue part of the colour.
    ASSERT_EQ(bytes.size(), 54u + 2u * 12u);
    EXPECT_EQ(bytes[54 + 9], 0u);
    EXPECT_EQ(bytes[54 + 12], 0x30u);
}

TEST(TogglePictures, ShipBesideThePluginsUnderUI)
{
    for (bool on : {true, false}) {
        const std::string path = std::string(LX_PLUGIN_DIR) + (on ? "/UI/HQ_On.bmp" : "/UI/HQ_Off.bmp");
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << path;
        // The extra parentheses keep this from being read as a function declaration.
        const std::vector<std::uint8_t> shipped((std::istreambuf_iterator<char>(file)),
                                                std::istreambuf_iterator<char>());
        // The shipped files must equal the painter's output byte for byte, so a change to the
        // painting or the encoder also needs new files beside the plug-ins.
        EXPECT_EQ(shipped, allplugins::encodeBmp24(allplugins::paintHqToggle(on))) << path;
    }
}

TEST(BuiltinPictureFont, EveryDigitHasAGlyphOfItsOwn)
{
    // The pictures write bit depths and counts with these; a digit missing from the font
    // would leave a blank where its number should be.
    std::vector<std::vector<std::uint32_t>> glyphs;
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit) {
        // The background is 0 and the ink is opaque black, so a pixel that is not 0 was drawn. A
        // digit without a glyph would leave all 35 pixels at 0 and fail the count below.
        allplugins::PicturePainter picture(5, 7, 0u);
        EXPECT_EQ(picture.text(0, 0, std::wstring(1, digit), 1, 0xFF000000u), 5);
        int inked = 0;
        for (std::uint32_t pixel : picture.pixels())
            inked += pixel != 0u;
        EXPECT_GE(inked, 7) << static_cast<char>(digit);
        for (const auto& other : glyphs)
            EXPECT_NE(picture.pixels(), other) << static_cast<char>(digit);
        glyphs.push_back(picture.pixels());
    }
}

} // namespace
} // namespace lxtest
