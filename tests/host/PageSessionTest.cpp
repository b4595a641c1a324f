// The user-interface road: page recording, radio groups, replacements, widgets, user
// changes, box events and timeline events, and the page listing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "SessionFixture.h"
#include "lxhost/HostError.h"
#include "lxhost/PagePrinter.h"
#include "lxhost/WideText.h"

using namespace lxhosttest;

namespace {
// Each test gets a session whose page is already built: SetUp writes a picture, starts lxtest_copy
// on bars and calls buildPage. The tests then read the recorded calls and controls from page() and
// the values from parameters(), two views the one page build fills. User changes go in through
// set(), which parses assignment text and hands it to session->apply. What the plug-in was told
// comes back through the string parameters "changes" and "boxEvents", which grow in order and are
// compared whole.
class PageSession : public HostFixture {
protected:
    void SetUp() override
    {
        // The picture the plug-in names for its box, beside the library.
        std::filesystem::create_directories(std::string(LXHOST_TEST_PLUGIN_DIR) + "/UI");
        // Written before the session starts, so the file is in place when the page names it for a
        // box. The pixel test later looks for its red.
        writeRedBmp(std::string(LXHOST_TEST_PLUGIN_DIR) + "/UI/pic.bmp");
        start("lxtest_copy", bars());
        session->buildPage();
    }
    static void writeRedBmp(const std::string& path)
    {
        // 1x1, 24-bit: blue 0, green 0, red 255.
        const uint8_t file[58] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0,   0, 1, 0,
                                  0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,  0, 0,   0, 0, 0,
                                  0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 255, 0};
        // Tests run as parallel processes: write beside and rename, so a reader never
        // meets a half-written picture.
        const std::string temp = path + "." + std::to_string(::getpid());
        // The stream is a temporary destroyed at the end of this statement, so the bytes are
        // flushed and the file closed before the rename below. The process id in the name keeps
        // parallel processes from sharing one temporary file.
        std::ofstream(temp, std::ios::binary).write(reinterpret_cast<const char*>(file), sizeof file);
        std::filesystem::rename(temp, path);
    }
    // An absent key reads as off.
    bool on(const wchar_t* key) { return session->parameters().getBool(key, false); }
    // Holds the reported keys in order of arrival, each followed by a semicolon. It is not cleared
    // between calls to set(), so later expectations include the earlier keys.
    std::wstring changes() { return session->parameters().getString(L"changes", L""); }
    // Both steps can end in HostError, parse for malformed text and apply for a value that the
    // control or its radio group refuses.
    void set(const std::string& text) { session->apply(ParameterAssignment::parse(text)); }
};
} // namespace

TEST_F(PageSession, EveryBuilderCallIsRecordedInOrderWithItsArguments)
{
    const auto calls = session->page().calls();
    // A fatal check, because calls[4] is indexed below and a shorter record would be read past its
    // end.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0].method, "addBox");
    EXPECT_EQ(calls[0].arguments, (std::vector<std::wstring>{L"MeasureMe", L"0,0,40,40", L"0.25,0.25,0.25"}));
    // The arguments are kept as text in call order: control, key, rectangle, tag, caption, unit,
    // default, minimum, maximum, digits, decimals and the two steps. Numbers are recorded in short
    // form, so 50.0 is "50".
    EXPECT_EQ(calls[4].method, "addSlider");
    EXPECT_EQ(calls[4].arguments, (std::vector<std::wstring>{L"Page1W_gain", L"gain", L"10,1,10,1", L"LX", L"gain",
                                                             L"%", L"50", L"0", L"100", L"3", L"1", L"0.5", L"5"}));
    std::vector<std::string> methods;
    for (const auto& c : calls)
        methods.push_back(c.method);
    // These are checked for presence only; the exact positions are pinned for calls 0 and 4 alone.
    for (const char* m : {"addMenu", "addColour", "addTextInput", "addLabel", "addClipSelector", "addButton", "show",
                          "setProperty", "enableBoxEvents", "getWidget"})
        EXPECT_NE(std::find(methods.begin(), methods.end(), m), methods.end()) << m;
}

TEST_F(PageSession, ControlsAreKeptInCallOrderAndASecondUseOfANameReplacesTheFirst)
{
    std::vector<std::wstring> names;
    for (const auto& c : session->page().controls())
        names.push_back(c.control);
    // Page1W_dup stands here once although the page adds it twice. The order matters to the JSON
    // check at the end of the file, which finds the slider by its index 4.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"MeasureMe", L"Page1W", L"master", L"Page2B", L"Page1W_gain",
                                                L"Page1W_mode", L"Page1W_tint", L"Page1W_title", L"Page2W_version",
                                                L"Page1W_clipA", L"Page1W_reset", L"r1", L"r2", L"r3", L"solo",
                                                L"solo2", L"Page1W_dup", L"Page1W_pic"}));
    const auto dup = session->page().control(L"Page1W_dup");
    EXPECT_EQ(dup->kind, ControlKind::Menu);
    EXPECT_EQ(dup->key, L"dupB");
    // The replaced control must give up its key too, or a value for dupA would still be typed by a
    // control that is no longer on the page.
    EXPECT_FALSE(session->page().controlForKey(L"dupA"));
    EXPECT_FALSE(session->page().control(L"Page1W_title")->visible);
    EXPECT_EQ(session->page().control(L"Page1W_gain")->properties.at(L"colour"), L"red");
    EXPECT_TRUE(session->page().control(L"Page1W_pic")->boxEvents);
}

TEST_F(PageSession, DefaultsOptionsAndCaptionsAreInTheParameterSet)
{
    ParameterStore& p = session->parameters();
    // The fallback -1 differs from the expected 50, so a default that never reached the store
    // cannot pass unnoticed.
    EXPECT_EQ(p.getFloat(L"gain", -1), 50.0f);
    EXPECT_EQ(p.getInt(L"mode"), 0);
    // A menu stores its index; the text comes from the items declared for the key, so index 0
    // gives "copy".
    EXPECT_EQ(p.getChoiceText(L"mode"), L"copy");
    EXPECT_EQ(p.getColour(L"tint", torvane::cColour()), torvane::cColour(1, 0.5f, 0));
    EXPECT_EQ(p.getString(L"title", L""), L"hello");
    EXPECT_EQ(p.getString(L"version", L""), L"v1");
    EXPECT_EQ(p.getInt(L"dupB"), 1);
    EXPECT_TRUE(p.getBool(L"ForceSingleRenderProcess", false));
    // The key info carries two things at once, a bool for the toggle's state and a text for its
    // caption, and neither read disturbs the other.
    EXPECT_FALSE(on(L"info"));
    EXPECT_EQ(p.getString(L"info", L""), L"information");
    EXPECT_EQ(p.getFloat(L"__stc_fps__", 0), 25.0f);
    EXPECT_EQ(session->page().getValueText(L"mode"), L"copy");
}

TEST_F(PageSession, RadioGroupsKeepExactlyOneMemberOn)
{
    EXPECT_TRUE(on(L"master"));
    EXPECT_FALSE(on(L"info"));
    // Groups are named after the founding control, not after a key: Page2B edits the key info but
    // belongs to the group master.
    EXPECT_EQ(session->page().control(L"Page2B")->group, L"master");
    // All off at first: the first member is turned on.
    EXPECT_TRUE(on(L"r1"));
    EXPECT_FALSE(on(L"r2") || on(L"r3"));
    // The founder passed no group and joined when named; the latecomer that asked to
    // start on starts off.
    EXPECT_EQ(session->page().control(L"solo")->group, L"solo");
    EXPECT_TRUE(on(L"solo"));
    EXPECT_FALSE(on(L"solo2"));

    set("info=true");
    EXPECT_TRUE(on(L"info"));
    EXPECT_FALSE(on(L"master"));
    set("r3=on");
    // Each bool counts as 1, so the sum is the number of members on. It catches both a second
    // member left on and a group left empty.
    EXPECT_EQ(on(L"r1") + on(L"r2") + on(L"r3"), 1);
    EXPECT_TRUE(on(L"r3"));
    // Switching off the member that is on would leave the group with none, so it is refused, and
    // the next line shows that the refusal changed nothing.
    EXPECT_THROW(set("r3=false"), HostError);
    EXPECT_TRUE(on(L"r3"));
    set("r2=false"); // already off: allowed
    EXPECT_TRUE(on(L"r3"));
}

TEST_F(PageSession, UserChangesAndButtonPressesArriveAsParamChangeButPlugInWritesDoNot)
{
    set("gain=75");
    EXPECT_EQ(session->parameters().getFloat(L"gain", -1), 75.0f);
    set("mode=swap");
    set("reset=true"); // the plug-in writes gain itself on this button
    // The press takes gain from 75 back to 50 through the plug-in's own write. In the list below
    // gain still stands once, from the user's change, so that write was not reported back.
    EXPECT_EQ(session->parameters().getFloat(L"gain", -1), 50.0f);
    EXPECT_EQ(changes(), L"gain;mode;reset;");
    set("processEyeState=right");
    EXPECT_EQ(session->parameters().getProperty(L"processEyeState", L""), L"right");
    EXPECT_EQ(changes(), L"gain;mode;reset;"); // a property is no parameter change
    // The menu has three items, so the valid indices are 0 to 2.
    EXPECT_THROW(set("mode=7"), HostError);
}

TEST_F(PageSession, ABoxWithEventsReportsPressAndReleaseOthersNothing)
{
    session->clickBox(L"Page1W_pic");
    session->clickBox(L"Page1W"); // no events enabled
    // One click yields a press and then a release. The exact comparison also proves that the click
    // on Page1W added nothing.
    EXPECT_EQ(session->parameters().getString(L"boxEvents", L""), L"press:Page1W_pic;release:Page1W_pic;");
}

TEST_F(PageSession, BoxesHaveRealPixelsAndShowPicturesNamedByPath)
{
    cPtr<HostWidget> box = session->page().boxWidget(L"Page1W_pic");
    ASSERT_TRUE(box);
    int w = 0, h = 0;
    box->getSize(w, h);
    EXPECT_EQ(w, 40); // 2 x 1 grid units of 20 pixels
    EXPECT_EQ(h, 20);
    const auto calls = box->calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].op, "drawText");
    // The recorded text keeps the plug-in's backslash as written, while the file was created with
    // a forward slash. The picture still has to be found, as the pixel check below shows.
    EXPECT_EQ(toUtf8(calls[1].text), std::string(LXHOST_TEST_PLUGIN_DIR) + "/UI\\pic.bmp");
    const Picture pixels = box->pixels();
    // Row 10 and column 20 are the middle of the 40 x 20 box; the column is multiplied by 4
    // because each pixel takes four bytes.
    const uint8_t* centre = pixels.row8(10) + 20 * 4;
    // The bytes run blue, green, red, alpha, so opaque red is 0, 0, 255, 255.
    EXPECT_EQ((std::vector<int>{centre[0], centre[1], centre[2], centre[3]}), (std::vector<int>{0, 0, 255, 255}));
    // The monitor's overlay is the output's size and transparent until drawn on.
    cPtr<HostWidget> overlay = session->monitor().overlay();
    overlay->getSize(w, h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 12);
    // The fourth byte of pixel (5, 5) is its alpha, and 0 means fully transparent.
    EXPECT_EQ(overlay->pixels().row8(5)[5 * 4 + 3], 0);
}

TEST_F(PageSession, TimelineEventsAreKeptAndLogged)
{
    // Asked again, the plug-in's events replace the ones it handed over before.
    for (int round = 0; round < 2; ++round)
        session->publishTimelineEvents();
    // Two rounds leave a single event because the second set replaces the first. The log is only
    // added to, so it holds the same line twice.
    ASSERT_EQ(session->timelineEvents().size(), 1u);
    const auto& e = session->timelineEvents()[0];
    EXPECT_EQ(e->getName(), L"copy-range");
    EXPECT_EQ(e->getStartFrame(), 10);
    EXPECT_EQ(e->getEndFrame(), 20);
    EXPECT_EQ(environment.log().lines(LogChannel::Event),
              (std::vector<std::string>{"copy-range 10 20 2 3", "copy-range 10 20 2 3"}));
}

TEST_F(PageSession, TheListingShowsControlsOptionsAndParameters)
{
    set("gain@1=10");
    set("gain@9=90");
    std::ostringstream text;
    PagePrinter(library->identity(), session->page(), session->parameters(), session->timelineEvents()).printText(text);
    const std::string out = text.str();
    // Each text includes its line end, so a line with something extra at its end does not match.
    // The search runs over the whole output and does not check the order of the lines.
    for (const char* line :
         {"plugin lxtest_copy effect \"HostCopy\" developer \"LX_Test\"\n",
          "  slider Page1W_gain key=gain rect=10,1,10,1 caption=\"gain\" default=50 range=0..100 unit=\"%\" tag=LX "
          "digits=3 decimals=1 steps=0.5,5 property:colour=\"red\"\n",
          "  menu Page1W_mode key=mode rect=10,2,10,1 default=0 items=[\"copy\", \"invert\", \"swap\"]\n",
          "  toggle Page2B key=info rect=1,3.5,7,1 caption=\"info\" default=false group=master page=Page2W flag=0\n",
          "  text Page1W_title key=title rect=10,4,10,1 default=\"hello\" hidden\n",
          "options:\n  ForceSingleRenderProcess=true\n", "  gain=10 (float) keys 1:10 9:90\n",
          "  info=false (bool) caption=\"information\"\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\nin:\n" << out;

    std::ostringstream json;
    PagePrinter(library->identity(), session->page(), session->parameters(), session->timelineEvents()).printJson(json);
    const auto doc = nlohmann::json::parse(json.str());
    // The same 18 controls as in the list of names above, with the replaced one counted once.
    EXPECT_EQ(doc["controls"].size(), 18u);
    EXPECT_EQ(doc["controls"][4]["range"], nlohmann::json::array({0.0, 100.0}));
    EXPECT_EQ(doc["options"]["ResultHasKey"], true);
    // A menu's value is its index, hence int and not a string.
    EXPECT_EQ(doc["parameters"]["mode"]["type"], "int");
}
