// The render road: numbering, pre-fill, preRender, clamping, views through a plug-in,
// key frames at the frame rendered, metadata and failures of clips.
#include <gtest/gtest.h>

#include <cstring>

#include "SessionFixture.h"
#include "lxhost/HostError.h"

using namespace lxhosttest;

namespace {
// Frame n: blue n, green 2n, red 3n, alpha 200 everywhere; frame `failing` cannot be made.
class NumberedClip : public FrameProvider {
public:
    // Frames count from 1, so the default failing = 0 means that no frame fails.
    NumberedClip(int width, int length, int failing = 0) : m_Width(width), m_Length(length), m_Failing(failing) {}
    int width() const override { return m_Width; }
    int height() const override { return 2; }
    int length() const override { return m_Length; }
    std::wstring name() const override { return L"numbered"; }
    bool progressive() const override { return true; }
    Picture frame(int n) override
    {
        if (n == m_Failing)
            throw HostError("frame " + std::to_string(n) + " is unreadable");
        Picture p(m_Width, 2, false);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < m_Width; ++x) {
                uint8_t* px = p.row8(y) + x * 4;
                px[0] = static_cast<uint8_t>(n);
                px[1] = static_cast<uint8_t>(2 * n);
                // Red is the first channel to wrap: 3 * 85 is 255, but frame 86 would store 2.
                // Clips checked with frameShown() must therefore stay within 85 frames.
                px[2] = static_cast<uint8_t>(3 * n);
                px[3] = 200;
            }
        return p;
    }

private:
    int m_Width;
    int m_Length;
    int m_Failing;
};

// The frame number a picture of NumberedClip shows, when every pixel shows the same one.
int frameShown(const Picture& p)
{
    // The first blue value proposes the number and the loop checks it against every pixel. An
    // 8-bit value v becomes v * 257 in 16 bits (255 gives 65535), so one comparison serves both
    // depths: frame 3 must read 771, 1542, 2313 and alpha 51400. Any other pixel gives -1, which
    // no frame number equals.
    const int n = p.isSixteenBit() ? p.row16(0)[0] / 257 : p.row8(0)[0];
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            uint16_t px[4];
            p.pixel16(x, y, px);
            if (px[0] != n * 257 || px[1] != 2 * n * 257 || px[2] != 3 * n * 257 || px[3] != 200 * 257)
                return -1;
        }
    return n;
}

class RenderSession : public HostFixture {
protected:
    // Starts the plug-in on a two-row NumberedClip and builds its page, so that a test can set
    // parameters and render straight away.
    EffectSession& startNumbered(const std::string& plugin, int width = 4, int length = 5, int failing = 0)
    {
        EffectSession& s = start(plugin, source(std::make_unique<NumberedClip>(width, length, failing)));
        s.buildPage();
        return s;
    }
    void set(const std::string& text) { session->apply(ParameterAssignment::parse(text)); }
    // The fallback of -1 differs from all values the tests expect, so a key the plug-in never
    // wrote cannot pass for a match.
    float seen(const wchar_t* key) { return session->parameters().getFloat(key, -1); }
};
} // namespace

TEST_F(RenderSession, TheOutputStartsAsACopyOfInputFrameN)
{
    startNumbered("lxtest_copy");
    // Goes back and then jumps ahead, so a render that relied on the frames coming in order would
    // show.
    for (int n : {3, 1, 5}) {
        EXPECT_EQ(frameShown(session->render(n)), n);
        EXPECT_EQ(seen(L"seenFrame"), n);
        EXPECT_EQ(seen(L"seenLast"), 5);
        EXPECT_EQ(seen(L"uiFrame"), n);
        EXPECT_EQ(session->lastSourceFrames(), std::set<int>{n}); // no preRender: the frame itself
    }
    EXPECT_FALSE(session->renderedSixteenBit());
    EXPECT_TRUE(warnings().empty());
}

TEST_F(RenderSession, FloatsAnswerAtTheFrameBeingRendered)
{
    startNumbered("lxtest_copy");
    set("gain@1=0");
    set("gain@5=100");
    // Frame 3 lies halfway between the keys at 1 and 5, so the gain is 0 + 100 * (3 - 1) / (5 - 1)
    // = 50.
    session->render(3);
    EXPECT_FLOAT_EQ(seen(L"seenGain"), 50.0f);
    session->render(5);
    EXPECT_FLOAT_EQ(seen(L"seenGain"), 100.0f);
}

TEST_F(RenderSession, TheFramesPreRenderListsAreFetchedAndUsed)
{
    startNumbered("lxtest_fetch");
    set("offset=-1");
    EXPECT_EQ(frameShown(session->render(3)), 2);
    // Frame 2 is the one asked for with offset -1; frame 3 is there as well because the output is
    // filled from it first.
    EXPECT_EQ(session->lastSourceFrames(), (std::set<int>{2, 3}));
    set("mode=image");
    set("offset=2");
    EXPECT_EQ(frameShown(session->render(1)), 3);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(RenderSession, AFrameOutsideTheClipGetsTheNearestAndOneWarning)
{
    startNumbered("lxtest_fetch");
    set("offset=-4");
    EXPECT_EQ(frameShown(session->render(2)), 1); // asks for frame -2
    // Rendered twice so that the same out-of-range request is made again: three such requests in
    // all may leave only one warning, the one for frame -2.
    EXPECT_EQ(frameShown(session->render(2)), 1);
    set("offset=3");
    EXPECT_EQ(frameShown(session->render(4)), 5); // asks for frame 7
    const auto w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find("frame -2 of clip 'numbered' is outside 1..5: frame 1 is used"), std::string::npos) << w[0];
}

TEST_F(RenderSession, AFrameFetchedWithoutBeingListedIsServedAndReportedOnce)
{
    startNumbered("lxtest_fetch");
    set("announce=false");
    set("offset=1");
    EXPECT_EQ(frameShown(session->render(2)), 3);
    // A second unlisted fetch, of frame 4 after frame 3, which must be served without adding
    // another warning.
    EXPECT_EQ(frameShown(session->render(3)), 4);
    const auto w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find("without being listed by preRender"), std::string::npos);
}

TEST_F(RenderSession, WritesThroughEveryCodeReachTheFinalFrame)
{
    // Six pixels wide: one column for each of the five codes written through, and a last one that
    // must stay as the source had it.
    startNumbered("lxtest_fetch", 6, 5);
    set("mode=chain");
    const Picture& out = session->render(4); // blue 4, green 8, red 12, alpha 200
    ASSERT_TRUE(out.isSixteenBit());
    auto px = [&](int x) {
        uint16_t v[4];
        out.pixel16(x, 0, v);
        return std::vector<int>{v[0], v[1], v[2], v[3]};
    };
    EXPECT_EQ(px(0), (std::vector<int>{4 * 257, 8 * 257, 10 * 257, 200 * 257}));      // code 0: red 10
    EXPECT_EQ(px(1), (std::vector<int>{200 * 257, 200 * 257, 200 * 257, 200 * 257})); // code 1: grey 200
    // 1000 and, in column 4, 12345 are not multiples of 257, so they survive only if the value
    // never passes through 8 bits.
    EXPECT_EQ(px(2), (std::vector<int>{4 * 257, 1000, 12 * 257, 200 * 257}));         // code 16: green 1000
    EXPECT_EQ(px(3), (std::vector<int>{4 * 257, 8 * 257, 12 * 257, 77 * 257}));       // code 256: alpha 77
    EXPECT_EQ(px(4), (std::vector<int>{12345, 8 * 257, 12 * 257, 200 * 257}));        // code 272: blue 12345
    EXPECT_EQ(px(5), (std::vector<int>{4 * 257, 8 * 257, 12 * 257, 200 * 257}));      // untouched
    EXPECT_EQ(seen(L"chainR0"), 10);
    EXPECT_EQ(seen(L"chainB4"), 48); // 12345 / 257 = 48.03
    EXPECT_TRUE(session->renderedSixteenBit());
    // The list keeps order and repeats, so the second request for code 256 stands at its end.
    EXPECT_EQ(session->canvas().codesAsked(), (std::vector<int>{0, 1, 16, 256, 272, 256}));
}

TEST_F(RenderSession, AnInversionThroughEachCodeGivesTheSameFrameAndKeepsAlpha)
{
    startNumbered("lxtest_fetch");
    set("mode=invert");
    for (int code : {0, 16, 256, 272}) {
        SCOPED_TRACE(code);
        set("code=" + std::to_string(code));
        const Picture& out = session->render(2); // blue 2, green 4, red 6
        uint16_t v[4];
        out.pixel16(3, 1, v);
        // 255 - 2 is 253, and in 16 bits 65535 - 2 * 257 is 253 * 257 too, so both depths must
        // agree exactly. Alpha stays at 200.
        EXPECT_EQ((std::vector<int>{v[0], v[1], v[2], v[3]}),
                  (std::vector<int>{253 * 257, 251 * 257, 249 * 257, 200 * 257}));
        // The bit worth 16 in the code selects 16-bit access: 16 and 272 (256 + 16) have it, 0 and
        // 256 do not.
        EXPECT_EQ(session->renderedSixteenBit(), (code & 16) != 0);
    }
}

TEST_F(RenderSession, ThePlugInSeesTheClipsMetadataTimeCodeAndExtraClips)
{
    cPtr<HostSource> main = bars(16, 12, 30);
    main->metadata().set(torvane::cGuid("{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}"), L"Camera", L"A");
    main->metadata().set(torvane::cGuid("{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}"), L"Lens", L"35");
    start("lxtest_copy", main);
    // The extra clip is 8 wide and the main one 16, so seenClipWidth tells which of them the
    // plug-in found.
    session->addClip(L"Page1W_clipA", bars(8, 6, 3)); // by the selector's control name
    session->buildPage();
    session->render(27);
    EXPECT_EQ(session->parameters().getString(L"seenKeys", L""), L"Camera;Lens");
    // Frame 27 is 26 frames after the first: at 25 frames a second, one second and one frame past
    // 10:00:00:00.
    EXPECT_EQ(session->parameters().getString(L"seenTimeCode", L""), L"10:00:01:01");
    EXPECT_EQ(seen(L"seenClipWidth"), 8); // found by its key as well
    EXPECT_EQ(session->parameters().getString(L"clipA", L""), L"Page1W_clipA");
}

TEST_F(RenderSession, AClipThatFailsEndsTheRenderWithItsMessage)
{
    startNumbered("lxtest_copy", 4, 5, 4);
    // Frame 3 must succeed although frame 4 is broken: the failure may come up only when that
    // frame is needed.
    EXPECT_NO_THROW(session->render(3));
    try {
        session->render(4);
        // Without this, a render that threw nothing would let the test pass.
        ADD_FAILURE() << "frame 4 rendered";
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), "frame 4 is unreadable");
    }
}

TEST_F(RenderSession, AFrameThePlugInCannotGetIsReportedAfterItsCall)
{
    startNumbered("lxtest_fetch", 4, 5, 4);
    set("announce=false");
    set("offset=1");
    // Frame 3 itself is readable and frame 4 is not announced, so the failure first arises inside
    // the plug-in's own call.
    EXPECT_THROW(session->render(3), HostError); // the plug-in itself asks for frame 4
    set("offset=0");
    // With offset 0 only frame 3 is needed; an error kept from the previous render must not
    // surface here.
    EXPECT_EQ(frameShown(session->render(3)), 3); // the next frame is unaffected
}
