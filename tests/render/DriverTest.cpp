// The render driver: what the host is told, what each render call sets up and tears down,
// and the per-call helpers (clip textures, frame images, shader files).
#include <gtest/gtest.h>

#include "FakeService.h"
#include "LogLines.h"
#include "RenderRoad.h"
#include "logging/LXLog.h"
#include "shared/LXSharedData.h"

using lxtest::RenderRoad;
using lxtest::TestRender;
using torvane::cPtr;

namespace {
// Switches the global debug log on for the length of a scope. The destructor sets it to false and
// not to its former value, so an inner instance would end the logging of an outer one.
struct DebugLogOn {
    DebugLogOn() { allplugins::debugLogEnabled = true; }
    ~DebugLogOn() { allplugins::debugLogEnabled = false; }
};
} // namespace

TEST(RenderDriverTest, PreRenderHandsTheHostTheFrameAndItsSources)
{
    cPtr<TestRender> render(new TestRender());
    // The 99 is there to show that preRender replaces what the host passes in and does not add to
    // it.
    std::set<int> frames = {99};
    render->preRender(12, 20, frames);
    EXPECT_EQ(frames, (std::set<int>{12}));

    // Frame 12 is the current one and 5 is given twice. The set keeps one of each, which leaves 5
    // and 12.
    render->extraFrames = {12, 5, 5};
    render->preRender(12, 20, frames);
    EXPECT_EQ(frames, (std::set<int>{5, 12}));
}

TEST(RenderDriverTest, EachCallStartsFromResetChoicesAndEndsWithoutPerCallObjects)
{
    lxtest::ScopedFakeService service;
    RenderRoad road(4, 3);
    road.render->makeRenderer = [] { return new lxtest::FullFrameRenderer(); };
    // These settings differ from the values expected at the start of a call, so the second round
    // of the loop would see them if they outlived the first.
    road.render->configure = [](TestRender& r) {
        r.setBufferFormat(272);
        r.setNoClear(false);
        r.setClearColour(1, 2, 3, 4);
        r.setFpsMeterOn(true);
        r.addShader(L"my_vertex_shader", "void main() { gl_Position = ftransform(); }", false);
    };
    // Starts at -1 so that a hook that never ran cannot be taken for a call with no shaders.
    int shadersSeen = -1;
    // The count has to be taken in this hook, while the call is still going on, since the list is
    // empty again once renderFrame returns.
    road.render->afterRender = [&](TestRender& r) { shadersSeen = static_cast<int>(r.getShaders().size()); };

    for (int call = 0; call < 2; ++call) {
        road.renderFrame(call + 1);
        const TestRender::EntryState& entry = road.render->seenAtEntry;
        EXPECT_EQ(entry.bufferFormat, 256);
        EXPECT_TRUE(entry.noClear);
        EXPECT_FALSE(entry.fpsOn);
        EXPECT_EQ(entry.clearColour, 0u);
        EXPECT_FALSE(entry.hadRenderer);
        EXPECT_FALSE(entry.hadOpengl);
        // The shaders were there during the call, and everything of the call is gone after it.
        EXPECT_EQ(shadersSeen, 1);
        EXPECT_EQ(road.render->getRenderer(), nullptr);
        EXPECT_EQ(road.render->getOpengl(), nullptr);
        EXPECT_TRUE(road.render->getShaders().empty());
    }
    EXPECT_EQ(road.render->calls, 2);
}

TEST(RenderDriverTest, ClearColourPacksAlphaRedGreenBlueFromTheLowBytes)
{
    cPtr<TestRender> render(new TestRender());
    render->setClearColour(10, 20, 30, 255);
    // Alpha 255 is FF at the top, followed by red 10 as 0A, green 20 as 14 and blue 30 as 1E.
    EXPECT_EQ(render->getPackedClearColour(), 0xFF0A141Eu);
    // Only the low byte of each value counts: 266 gives 0A, 532 gives 14, -1 gives FF, and alpha
    // 128 gives 80.
    render->setClearColour(256 + 10, 512 + 20, -1, 128);
    EXPECT_EQ(render->getPackedClearColour(), 0x800A14FFu);
}

TEST(RenderDriverTest, SixtyFourBitChoice)
{
    cPtr<TestRender> render(new TestRender());
    render->setColourDepth64(true);
    EXPECT_EQ(render->getBufferFormat(), 272);
    render->setColourDepth64(false);
    EXPECT_EQ(render->getBufferFormat(), 256);
    // The type of the argument picks the overload. A bool chooses between 272 and 256, while the
    // int 0 below is stored as it is, so false and 0 give different formats.
    render->setBufferFormat(true);
    EXPECT_EQ(render->getBufferFormat(), 272);
    render->setBufferFormat(false);
    EXPECT_EQ(render->getBufferFormat(), 256);
    render->setBufferFormat(0);
    EXPECT_EQ(render->getBufferFormat(), 0);
}

namespace {
// Asks for clip textures from inside the OpenGL pass, as effects do.
class ClipTextureRenderer : public allplugins::OpenglRenderer {
public:
    // Points at a vector owned by the test, which must be set before the drawing runs and must
    // outlive it.
    std::vector<bool>* results = nullptr;
    void doOpenglDrawing() override
    {
        // The order of the two requests fixes the order of the results: slot 2 is out of range,
        // and slot 1 is in range but depends on the clip being known.
        results->push_back(addClipTexture(false, 2));
        results->push_back(addClipTexture(false, 1));
    }
};
} // namespace

TEST(RenderDriverTest, ClipTexturesOutOfRangeOrUnknownAreRefused)
{
    lxtest::ScopedFakeService service;
    DebugLogOn debug;
    // This data is shared by the whole module, so it is emptied before the test and again at its
    // end. Otherwise clip names would pass from one test to another.
    allplugins::moduleSharedData().reset();
    allplugins::moduleSharedData().addClipName(L"Background");

    std::vector<bool> results;
    RenderRoad road(4, 3);
    road.render->makeRenderer = [&results] {
        auto* renderer = new ClipTextureRenderer();
        renderer->results = &results;
        return renderer;
    };
    road.renderFrame();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0]);
    EXPECT_FALSE(results[1]);
    const auto info = service->info();
    // Each message is expected exactly once: slot 2 is turned away by the range check, while slot
    // 1 passes it and fails only when its clip is looked up.
    EXPECT_EQ(lxtest::countLines(info, L"texIndex[2] must be between 0 - 1"), 1);
    EXPECT_EQ(lxtest::countLines(info, L"Adding texture for clip Background"), 1);
    EXPECT_EQ(lxtest::countLines(info, L"Invalid clip data"), 1);

    // Once the context knows the clip, slot 1 takes its current frame.
    results.clear();
    road.context->clips[L"Background"] = road.input;
    road.renderFrame(3);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0]);
    EXPECT_TRUE(results[1]);
    // The last request made of the clip is for frame 3, the one being rendered, in format 256.
    EXPECT_EQ(road.input->requests.back(), (std::pair<int, int>{3, 256}));
    allplugins::moduleSharedData().reset();
}

TEST(RenderDriverTest, FrameImagesStayFromCallToCall)
{
    lxtest::ScopedFakeService service;
    RenderRoad road(4, 3);
    // The address is kept because the test is about identity: the same number must give the same
    // object again, even after a whole render call.
    allplugins::FrameImage* first = &road.render->getFrameImage(3);
    EXPECT_EQ(&road.render->getFrameImage(3), first);
    // A new image starts with frame number -1 and marked dirty, so it cannot pass for one that
    // already holds frame 0.
    EXPECT_EQ(first->frameNumber(), -1);
    EXPECT_TRUE(first->dirty());
    road.render->makeRenderer = [] { return new allplugins::OpenglRenderer(); };
    road.renderFrame();
    EXPECT_EQ(&road.render->getFrameImage(3), first);
    EXPECT_NE(&road.render->getFrameImage(4), first);
}

TEST(RenderDriverTest, AShaderFileThatCannotBeReadIsReportedWithItsPath)
{
    lxtest::ScopedFakeService service;
    cPtr<TestRender> render(new TestRender());
    EXPECT_EQ(render->loadShaderFromFile(L"no_such_shader.glsl", true), nullptr);
    // A file that fails to load must not leave an entry in the list of shaders either.
    EXPECT_TRUE(render->getShaders().empty());
    const std::wstring expected = std::wstring(L"Unable to read shader from file ") +
                                  allplugins::LXBasePluginRender::kShaderFolder + L"/no_such_shader.glsl";
    // Comparing the whole list also proves that nothing else was reported.
    EXPECT_EQ(lxtest::untagged(service->info()), std::vector<std::wstring>{expected});
}

TEST(RenderDriverTest, TheResultsFormatInfoReachesTheSharedData)
{
    RenderRoad road(4, 3);
    road.result->info()->setSize(720, 576);
    road.result->info()->aspect[0] = 16;
    road.result->info()->aspect[1] = 15;
    road.render->onSetResult(road.result);
    // All four start at 0, which none of the expected values is, so a getter that wrote nothing
    // would be noticed.
    int w = 0, h = 0, a = 0, b = 0;
    road.render->getSharedData().getOutputImageSize(w, h);
    road.render->getSharedData().getOutputAspect(a, b);
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 576);
    EXPECT_EQ(a, 16);
    EXPECT_EQ(b, 15);
}
