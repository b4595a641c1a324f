// The page an effect builds its controls on: every field of each control struct reaches
// the host's builder in its place, and the framework controls made from their structs are
// the ones the positional operations make.
#include <algorithm>

#include "UiTestHarness.h"
#include "ui/LXPage.h"
#include "ui/ToggleControl.h"

namespace lxtest {
namespace {

using allplugins::LXPage;
using allplugins::XYControl;

// Every field set to a value of its own, so that a field handed to the wrong argument shows.
TEST_F(UiFixture, EachControlStructHandsEveryFieldToItsArgument)
{
    // The rects count on from 1 to 41 through the nine structs, with 17 to 21 taken by the
    // slider's range and digits, so a rect handed to the wrong control shows as surely as two
    // swapped fields. The function has to be set before attachAll, after which the recorded calls
    // are read.
    ui->build = [](TestUI& ui) {
        LXPage page = ui.settingsPage();
        page.box({.name = L"b", .rect = {1, 2, 3, 4}, .colour = cColour(0.1f, 0.2f, 0.3f)});
        page.label({.control = L"l", .key = L"lk", .rect = {5, 6, 7, 8}, .text = L"text"});
        page.toggle({.control = L"t",
                     .key = L"tk",
                     .initial = true,
                     .group = L"g",
                     .page = L"p",
                     .rect = {9, 10, 11, 12},
                     .caption = L"tc",
                     .flag = 3});
        // The initial 17 lies inside the range from -18 to 19. The minimum is the one negative
        // number, so a swap with the maximum or the initial value cannot pass. The steps 0.25 and
        // 0.5 are exact in binary.
        page.slider({.control = L"s",
                     .key = L"sk",
                     .rect = {13, 14, 15, 16},
                     .tag = L"tag",
                     .caption = L"sc",
                     .unit = L"u",
                     .initial = 17,
                     .minimum = -18,
                     .maximum = 19,
                     .digits = 20,
                     .decimals = 21,
                     .smallStep = 0.25f,
                     .largeStep = 0.5f});
        page.menu({.control = L"m", .key = L"mk", .rect = {22, 23, 24, 25}, .items = {L"a", L"b"}, .selected = 1});
        page.colour({.control = L"c", .key = L"ck", .rect = {26, 27, 28, 29}, .initial = cColour(0.4f, 0.5f, 0.6f)});
        page.clipSelector({.control = L"cs", .key = L"csk", .rect = {30, 31, 32, 33}, .caption = L"csc"});
        page.textInput({.control = L"ti", .key = L"tik", .rect = {34, 35, 36, 37}, .initial = L"typed"});
        page.button({.control = L"bt", .key = L"btk", .rect = {38, 39, 40, 41}, .caption = L"press"});
    };
    attachAll();
    const std::vector<BuilderCall>& calls = builder().calls;
    // One call for each of the nine operations. The assertion stops the test here on a shorter
    // list, as the lines below index up to calls[8].
    ASSERT_EQ(calls.size(), 9u);

    EXPECT_EQ(calls[0].kind, "box");
    EXPECT_EQ(rectOf(calls[0]), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(calls[0].colour, cColour(0.1f, 0.2f, 0.3f));

    EXPECT_EQ(calls[1].kind, "label");
    EXPECT_EQ(calls[1].key, L"lk");
    EXPECT_EQ(rectOf(calls[1]), (std::vector<float>{5, 6, 7, 8}));
    // The recorder has one caption field for several kinds of text: a label's .text arrives in it,
    // and so do the initial text of a text input and the captions of the toggle, slider, clip
    // selector and button.
    EXPECT_EQ(calls[1].caption, L"text");

    const BuilderCall& t = calls[2];
    EXPECT_EQ(t.kind, "toggle");
    EXPECT_EQ(t.key, L"tk");
    EXPECT_TRUE(t.initial);
    EXPECT_EQ(t.group, L"g");
    EXPECT_EQ(t.page, L"p");
    EXPECT_EQ(rectOf(t), (std::vector<float>{9, 10, 11, 12}));
    EXPECT_EQ(t.caption, L"tc");
    EXPECT_EQ(t.flag, 3);

    const BuilderCall& s = calls[3];
    EXPECT_EQ(s.kind, "slider");
    EXPECT_EQ(s.key, L"sk");
    EXPECT_EQ(rectOf(s), (std::vector<float>{13, 14, 15, 16}));
    // The struct's .tag travels as the animation tag, and its .initial as the default value
    // checked below.
    EXPECT_EQ(s.animationTag, L"tag");
    EXPECT_EQ(s.caption, L"sc");
    EXPECT_EQ(s.unit, L"u");
    // Compared as one vector, the three numbers are printed together on a failure, which makes a
    // swap easy to recognise.
    EXPECT_EQ((std::vector<float>{s.defaultValue, s.minimum, s.maximum}), (std::vector<float>{17, -18, 19}));
    EXPECT_EQ(s.digits, 20);
    EXPECT_EQ(s.decimals, 21);
    EXPECT_EQ(s.smallStep, 0.25f);
    EXPECT_EQ(s.largeStep, 0.5f);

    EXPECT_EQ(calls[4].kind, "menu");
    EXPECT_EQ(calls[4].key, L"mk");
    EXPECT_EQ(rectOf(calls[4]), (std::vector<float>{22, 23, 24, 25}));
    EXPECT_EQ(calls[4].items, (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(calls[4].selected, 1);

    EXPECT_EQ(calls[5].kind, "colour");
    EXPECT_EQ(calls[5].key, L"ck");
    EXPECT_EQ(rectOf(calls[5]), (std::vector<float>{26, 27, 28, 29}));
    EXPECT_EQ(calls[5].colour, cColour(0.4f, 0.5f, 0.6f));

    // The last three controls differ here in kind and caption alone, so one loop covers calls 6 to
    // 8.
    const std::vector<std::pair<std::string, std::wstring>> rest = {
        {"clip", L"csc"}, {"text", L"typed"}, {"button", L"press"}};
    for (size_t i = 0; i < rest.size(); ++i) {
        const BuilderCall& c = calls[6 + i];
        EXPECT_EQ(c.kind, rest[i].first);
        EXPECT_EQ(c.caption, rest[i].second) << c.kind;
        // Their rects start four apart: i = 0 gives 30, i = 1 gives 34 and i = 2 gives 38. For the
        // text input that makes {34, 35, 36, 37}, as set in its struct.
        const float x = 30.0f + 4.0f * static_cast<float>(i);
        EXPECT_EQ(rectOf(c), (std::vector<float>{x, x + 1, x + 2, x + 3})) << c.kind;
    }
    // The control names, read in one go, prove both the .name or .control of each struct and that
    // the calls come in the order of the page's operations.
    EXPECT_EQ(controlsOf(calls), (std::vector<std::wstring>{L"b", L"l", L"t", L"s", L"m", L"c", L"cs", L"ti", L"bt"}));
}

// An XY pad made from its struct is the pad the positional operation makes with the same
// values set on it.
TEST_F(UiFixture, AnXYPadStructGivesThePadOfThePositionalOperation)
{
    // The size has to be known before attachAll, since the pads' percent defaults are turned into
    // pixels of this picture. Different width and height make a mix-up of the axes visible.
    info->setSize(400, 200);
    ui->build = [](TestUI& ui) {
        LXPage page = ui.settingsPage();
        page.xyPad({.name = L"a",
                    .page = L"Page1W",
                    .column = 3,
                    .row = 2,
                    .toggleWidth = 3,
                    .fieldWidth = 4,
                    .digits = 4,
                    .decimals = 1,
                    .tag = L"anim",
                    .defaultX = 50,
                    .defaultY = 25,
                    .defaultsInPercent = true,
                    .centred = true,
                    .selected = true,
                    .radius = 12,
                    .magnifier = true,
                    .magnifierSize = 10,
                    .zoom = 30});
        // The twin pad stands on row 4 instead of row 2 and has a name of its own, so the controls
        // of both can be found in one builder. Radius 12, 4 digits and 1 decimal are passed by
        // position; what the operation has no argument for is set on the pad it returns.
        XYControl* b = ui.addXYControl(L"b", 3, 4, 12, 4, 1, false, true, nullptr);
        b->m_Page = L"Page1W";
        b->m_ToggleWidth = 3;
        b->m_SliderWidth = 4;
        b->m_AnimTag = L"anim";
        b->m_DefaultX = 50;
        b->m_DefaultY = 25;
        b->m_DefaultsInPercent = true;
        b->m_Magnifier = true;
        b->m_MagnifierSize = 10;
        b->m_Zoom = 30;
        // This has to come after the fields are set: attaching reads them, turning the defaults
        // into pixels and placing the sliders by the widths. The struct's pad needs no such call,
        // as xyPad attaches it itself.
        ui.attachXYControl(b);
    };
    attachAll();
    // The pads are kept in the order they were made, so the front is the struct's and the back the
    // positional one.
    ASSERT_EQ(ui->m_XYControls.size(), 2u);
    const XYControl& a = ui->m_XYControls.front();
    const XYControl& b = ui->m_XYControls.back();
    // Selected is checked against the struct's own value and not against b, because the positional
    // call passes false for it.
    EXPECT_TRUE(a.m_Selected);
    EXPECT_EQ((std::vector<bool>{a.m_Centred, a.m_Magnifier}), (std::vector<bool>{b.m_Centred, b.m_Magnifier}));
    EXPECT_EQ((std::vector<int>{a.m_Radius, a.m_ToggleWidth, a.m_SliderWidth, a.m_MagnifierSize, a.m_SliderDigits,
                                a.m_SliderDecimals}),
              (std::vector<int>{b.m_Radius, b.m_ToggleWidth, b.m_SliderWidth, b.m_MagnifierSize, b.m_SliderDigits,
                                b.m_SliderDecimals}));
    EXPECT_EQ(a.m_Zoom, b.m_Zoom);
    EXPECT_EQ(a.m_AnimTag, b.m_AnimTag);
    EXPECT_EQ(a.m_Page, b.m_Page);
    // Percent of the 400 x 200 picture, made pixels when the pad was attached.
    EXPECT_EQ((std::vector<float>{a.m_DefaultX, a.m_DefaultY}), (std::vector<float>{200, 50}));
    // Pad controls are named page, underscore, pad name and part. The y slider shows both widths
    // at work: column 3 plus toggle width 3 plus the x slider's width 4 puts it at 10, and it is
    // again 4 wide. The pads differ in their row alone.
    const BuilderCall* ay = builder().find(L"Page1W_a.y");
    const BuilderCall* by = builder().find(L"Page1W_b.y");
    ASSERT_TRUE(ay && by);
    EXPECT_EQ(rectOf(*ay), (std::vector<float>{10, 2, 4, 1}));
    EXPECT_EQ(rectOf(*by), (std::vector<float>{10, 4, 4, 1}));
}

// Both operations have to leave something behind beyond the builder's call: the toggle stays in
// the page's generic controls, and the clip's name is entered in the data shared across the
// module.
TEST_F(UiFixture, APictureToggleAndAClipAreMadeKeptAndAttached)
{
    // Stored before the page is built, so that attaching finds a value that differs from the
    // toggle's initial one.
    params->setBool(L"hq", true);
    ui->build = [](TestUI& ui) {
        LXPage page = ui.settingsPage();
        page.pictureToggle(
            {.name = L"hq", .rect = {2, 3, 2, 2}, .onPicture = L"UI\\on.bmp", .offPicture = L"UI\\off.bmp"});
        // Column, row, width and height become the rect {1, 2, 12, 1}, and the page name goes in
        // front of the control name.
        page.clip({.name = L"Clip1", .page = L"Page1W", .column = 1, .row = 2, .width = 12, .height = 1});
    };
    attachAll();
    ASSERT_EQ(ui->m_GenericControls.size(), 1u);
    // The page keeps its generic controls by their base type, so the cast proves that a toggle was
    // made. The assertion below guards the reads through the pointer.
    const auto* toggle = dynamic_cast<allplugins::ToggleControl*>(ui->m_GenericControls.front().get());
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->m_State); // the host's value wins over the initial off
    EXPECT_EQ(toggle->m_OnPicture, L"UI\\on.bmp");
    EXPECT_EQ(toggle->m_OffPicture, L"UI\\off.bmp");
    // The toggle's box carries the bare name, with no page in front, since the struct names none.
    const BuilderCall* box = builder().find(L"hq");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(rectOf(*box), (std::vector<float>{2, 3, 2, 2}));

    const BuilderCall* clip = builder().find(L"Page1W_Clip1");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->kind, "clip");
    EXPECT_EQ(rectOf(*clip), (std::vector<float>{1, 2, 12, 1}));
    // The bare clip name is registered, not the control name with its page. A search is used
    // instead of a comparison of the whole list, so other names in the shared data do no harm.
    const auto names = allplugins::moduleSharedData().getClipNames();
    EXPECT_NE(std::find(names.begin(), names.end(), L"Clip1"), names.end());
}

} // namespace
} // namespace lxtest
