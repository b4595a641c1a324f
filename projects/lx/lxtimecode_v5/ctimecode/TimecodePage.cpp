// The tabs and pads of the time-code burn-in's page.
#include "TimecodeKeys.h"
#include "cTimecodeUI.h"
#include "ui/XYMarkers.h"

namespace allplugins {

namespace {
// One constant for both tabs: their colour controls edit the same key and should start alike.
const cColour kYellow(1.0f, 1.0f, 0.0f);

// The studio text's colour and alpha: on two tabs, both editing the same keys.
void addStudioColour(LXPage& page, const std::wstring& pageName, const std::wstring& alphaCaption)
{
    // The page name in front keeps the control names of the two tabs apart, while the shared key
    // makes them one setting.
    page.colour({.control = pageName + L"_sTextColor",
                 .key = timecode::kStudioColour,
                 .rect = {13, 0, 7, 4},
                 .initial = kYellow});
    // Runs over the byte range because the renderer uses the value directly as the alpha of the
    // text and its shadow, 255 being opaque.
    page.slider({.control = pageName + L"_sTextAlpha",
                 .key = timecode::kStudioAlpha,
                 .rect = {13, 4.2f, 7, 0.8f},
                 .caption = alphaCaption,
                 .initial = 255,
                 .minimum = 0,
                 .maximum = 255,
                 .digits = 3,
                 .decimals = 0,
                 .smallStep = 1,
                 .largeStep = 1});
}

// S, M and L of one element in a row from column x. Each element's three sizes form a radio group of their own,
// named after the S toggle: the S toggles of the reel and the studio text sharing one group name would make
// choosing the size of one element switch off the other's.
void addSizeRow(LXPage& page, float x, float y, const wchar_t* small, const wchar_t* medium, const wchar_t* large)
{
    // Serves both as the group's name and as the S toggle's control name: textRS becomes
    // Page3W_textRSC. With x at 7 the toggles start at 7, 8.5 and 10.
    const std::wstring group = std::wstring(L"Page3W_") + small + L"C";
    // S starts on, since the renderer draws an element once for each size that is on and would
    // draw nothing with none.
    page.radioGroup(
        {{.control = group, .key = small, .initial = true, .rect = {x, y, 1.5f, 0.8f}, .caption = L"S", .flag = 1},
         {.control = std::wstring(L"Page3W_") + medium + L"C",
          .key = medium,
          .rect = {x + 1.5f, y, 1.5f, 0.8f},
          .caption = L"M"},
         {.control = std::wstring(L"Page3W_") + large + L"C",
          .key = large,
          .rect = {x + 3, y, 1.5f, 0.8f},
          .caption = L"L"}},
        group);
}
} // namespace

// Lays the tab out in three blocks: toggles from x 1, the typed texts from x 10 and the sliders
// with the invert toggle from x 23.
void cTimecodeUI::addTimeCodeTab(LXPage& page)
{
    page.toggle({.control = L"Page1W_srcTc",
                 .key = timecode::kShowSource,
                 .rect = {1, 1, 9, 1},
                 .caption = L"  TC from SOURCE",
                 .flag = 1});
    page.builder().setProperty(L"Page1W_srcTc", L"text-justify", L"right");
    page.toggle({.control = L"Page1W_dstTc",
                 .key = timecode::kShowDest,
                 .rect = {1, 0, 9, 1},
                 .caption = L"  TC from Timeline",
                 .flag = 1});
    // Keeps the caption at the right end, clear of the three form buttons that cover x 1 to 4 of
    // this toggle.
    page.builder().setProperty(L"Page1W_dstTc", L"text-justify", L"right");
    page.toggle(
        {.control = L"Page1W_reelLabel", .key = timecode::kReel, .rect = {1, 3, 9, 1}, .caption = L"  reel Name    :"});
    page.toggle({.control = L"Page1W_testALabel",
                 .key = timecode::kStudio,
                 .rect = {1, 4, 9, 1},
                 .caption = L"copyright text :"});
    page.toggle(
        {.control = L"Page1W_detail", .key = timecode::kDetails, .rect = {1, 2, 9, 1}, .caption = L" clip details  :"});
    // Acts on the two time-code captions and the reel. The studio text keeps its chosen colour,
    // and the clip details stay white on black.
    page.toggle({.control = L"Page1W_Invert", .key = timecode::kInvert, .rect = {23, 4, 6, 1}, .caption = L"Invert"});
    // The time code, frame number or feet and frames, over the left end of the timeline toggle.
    page.radioGroup(
        {{.control = L"Page1W_tc",
          .key = timecode::kTimeCodeForm,
          .initial = true,
          .rect = {1, 0, 1, 0.8f},
          .caption = L"TC"},
         {.control = L"Page1W_Frames", .key = timecode::kFrames, .rect = {2, 0, 1, 0.8f}, .caption = L"Fr"},
         {.control = L"Page1W_Feet", .key = timecode::kFeetFrames, .rect = {3, 0, 1, 0.8f}, .caption = L"FF"}},
        L"Page1W_tc");
    // Shares row 3 with the reel toggle, which ends at x 10 where this field begins. The studio
    // text does the same in row 4.
    page.textInput({.control = L"Page1W_reel",
                    .key = timecode::kReelText,
                    .rect = {10, 3, 12, 1},
                    .initial = L"Camera A, Reel 1"});
    page.textInput({.control = L"Page1W_testA",
                    .key = timecode::kStudioText,
                    .rect = {10, 4, 12, 1},
                    .initial = L"\u00A9 Ostrelworks"});
    // The renderer doubles this value and adds it to the x of every pad, for the right eye only:
    // -10 moves the elements by -20.
    page.slider({.control = L"Page1W_sDisparity",
                 .key = timecode::kDisparity,
                 .rect = {23, 0, 6, 1},
                 .caption = L"3D disp.",
                 .unit = L"px.",
                 .initial = -10,
                 .minimum = -30,
                 .maximum = 10,
                 .digits = 2,
                 .decimals = 1,
                 .smallStep = 0.001f,
                 .largeStep = 0.001f});
    // For the medium captions this is a percentage of the picture height: 4 at a height of 1080
    // gives text of 43.2 pixels. The other sizes divide the same product by other numbers.
    page.slider({.control = L"Page1W_Height",
                 .key = timecode::kHeight,
                 .rect = {23, 2, 6, 1},
                 .caption = L"textSize",
                 .initial = 4,
                 .minimum = 2,
                 .maximum = 10,
                 .digits = 2,
                 .decimals = 1,
                 .smallStep = 0.02f,
                 .largeStep = 0.02f});
    // Despite its key the value is an opacity: 0 makes the caption box invisible and 100 makes it
    // solid. Text and shadow do not follow it.
    page.slider({.control = L"Page1W_Transparency",
                 .key = timecode::kTransparency,
                 .rect = {23, 3, 6, 1},
                 .caption = L"opacity",
                 .initial = 50,
                 .minimum = 0,
                 .maximum = 100,
                 .digits = 2,
                 .decimals = 0,
                 .smallStep = 0.02f,
                 .largeStep = 0.02f});
}

void cTimecodeUI::addLogoTab(LXPage& page)
{
    // The position in this list is the number the renderer passes to logoPicture, so the order
    // must match the cases there. The first entry, 0, means no logo.
    page.menu({.control = L"Page2W_boxShadTypeC",
               .key = timecode::kLogo,
               .rect = {1, 2, 9, 1},
               .items = {L"choose Logo...", L"RED Logo1", L"RED Logo2", L"RED Logo3", L"Torvane Logo"},
               .selected = 0});
    // Measured in pixels of the input picture: 120 on an input 1920 wide becomes 60 in an output
    // 960 wide.
    page.slider({.control = L"Page2W_logoSizeC",
                 .key = timecode::kLogoSize,
                 .rect = {1, 3, 9, 1},
                 .caption = L"logo size",
                 .initial = 120,
                 .minimum = 30,
                 .maximum = 200,
                 .digits = 2,
                 .decimals = 0,
                 .smallStep = 0.1f,
                 .largeStep = 0.1f});
    addStudioColour(page, L"Page2W", L"zzz");
}

void cTimecodeUI::addMoreTab(LXPage& page)
{
    page.box({.name = L"Page3W_aa", .rect = {0.6f, 0.3f, 11.6f, 4.5f}, .colour = cColour::kRed});
    // Smaller than the red box by 0.1 on each side and added after it, which leaves a thin red
    // outline around the size rows.
    page.box({.name = L"Page3W_bb", .rect = {0.7f, 0.4f, 11.4f, 4.3f}, .colour = cColour::kBlack});
    page.label(
        {.control = L"Page3W_infoReelC", .key = L"infoReel", .rect = {1, 0.5f, 4.5f, 0.8f}, .text = L"REEL-NAME"});
    addSizeRow(page, 1, 1.3f, timecode::kReelSmall, timecode::kReelMedium, timecode::kReelLarge);
    page.label(
        {.control = L"Page3W_infoStuC", .key = L"infoStu", .rect = {7, 0.5f, 4.5f, 0.8f}, .text = L"STUDIO-NAME"});
    addSizeRow(page, 7, 1.3f, timecode::kStudioSmall, timecode::kStudioMedium, timecode::kStudioLarge);
    page.label({.control = L"Page3W_infoDetC", .key = L"infoDet", .rect = {1, 3, 4.5f, 0.8f}, .text = L"DETAILS"});
    addSizeRow(page, 1, 3.8f, timecode::kDetailsSmall, timecode::kDetailsMedium, timecode::kDetailsLarge);
    // The same two settings as on the logo tab, so a change on either tab is a change to both.
    addStudioColour(page, L"Page3W", L"StudioTextColor");
}

// Gives each movable element a pad, whose name is the stem of the two keys the renderer reads: it
// appends .x and .y to the same constants.
void cTimecodeUI::addPads(LXPage& page)
{
    struct Pad {
        const wchar_t* name;
        float row;
        float x, y; // percent of the input picture
    };
    // The starting places are percentages so that they suit any input size: 75 and 10 on a 1920 x
    // 1080 input mean x 1440 and y 108. The stored positions are pixels.
    const Pad pads[] = {
        {timecode::kReelPad, 0, 5, 10}, {timecode::kStudioPad, 1, 75, 10}, {timecode::kTimeCodePad, 2, 40, 80},
        {timecode::kLogoPad, 3, 50, 0}, {timecode::kDetailsPad, 4, 5, 80},
    };
    // The marker is created inside the loop, so no two pads share one, and this code keeps no
    // pointer to it.
    for (const Pad& pad : pads)
        page.xyPad({.name = pad.name,
                    .page = L"Page3W",
                    .column = 20,
                    .row = pad.row,
                    .toggleWidth = 5,
                    .fieldWidth = 3,
                    .digits = 4,
                    .decimals = 0,
                    .defaultX = pad.x,
                    .defaultY = pad.y,
                    .defaultsInPercent = true,
                    .radius = 20,
                    .marker = new LXWedgesMarker});
}

} // namespace allplugins
