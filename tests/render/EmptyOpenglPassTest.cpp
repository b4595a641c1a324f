// A renderer whose class leaves doOpenglDrawing out draws nothing with OpenGL: its render
// call makes no context, whatever its use-GL flag says, and the frame comes out as the
// OpenGL pass would have made it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <thread>

#include "RenderRoad.h"
#include "lx2d/Brush.h"
#include "lx2d/Graphics.h"
#include "lxgl/OffscreenContext.h"
#include "render/RendererHolder.h"
#include "tplugin/BufferFormat.h"

using allplugins::OpenglRenderer;
using allplugins::RendererHolder;
using lxtest::RenderRoad;
using lxtest::TestRender;

namespace {
// Both passes on, as the strobe and the checkerboard set them; only a 2-D drawing: the
// middle columns opaque green.
class TwoDimensionalOnly : public OpenglRenderer {
public:
    TwoDimensionalOnly()
    {
        setUseGL(true);
        setUse2D(true);
    }
    void render2D(lx2d::Graphics* graphics) override
    {
        lx2d::SolidBrush green(lx2d::Color(255, 0, 255, 0));
        graphics->FillRectangle(&green, 1, 0, 2, static_cast<int>(m_Height));
    }
};

// The same with an OpenGL pass that is written out and empty: it runs in a context.
class EmptyOverride : public TwoDimensionalOnly {
public:
    void doOpenglDrawing() override {}
};

class ProtectedOverride : public OpenglRenderer {
protected:
    void doOpenglDrawing() override {}
};

class BelowAnOverride : public EmptyOverride {};

long contextsMade() { return lxgl::contextCounts().made; }

struct PassCase {
    int format;
    bool noClear;
    friend void PrintTo(const PassCase& c, std::ostream* out)
    {
        *out << "format " << c.format << (c.noClear ? ", drawn over the input" : ", cleared");
    }
};

// Renders one frame on a thread of its own (whose first OpenGL pass would make its kept
// context) and reports the output and the contexts made.
template <class Renderer>
std::vector<unsigned char> renderOnNewThread(const PassCase& param, long& made)
{
    RenderRoad road(5, 3, param.format);
    road.render->installRenderer = [](RendererHolder& holder) { holder = std::make_unique<Renderer>(); };
    road.render->configure = [&param](TestRender& r) {
        r.setBufferFormat(param.format);
        r.setNoClear(param.noClear);
        r.setClearColour(10, 20, 30, 128);
    };
    std::thread thread([&] {
        const long before = contextsMade();
        road.renderFrame();
        made = contextsMade() - before;
    });
    thread.join();
    return road.outputBytes();
}
} // namespace

TEST(EmptyOpenglPassTest, TheRendererTypeTellsWhetherItsOpenglPassIsEmpty)
{
    static_assert(allplugins::keepsBaseOpenglDrawing<OpenglRenderer>());
    static_assert(allplugins::keepsBaseOpenglDrawing<TwoDimensionalOnly>());
    static_assert(!allplugins::keepsBaseOpenglDrawing<EmptyOverride>());
    static_assert(!allplugins::keepsBaseOpenglDrawing<ProtectedOverride>());
    static_assert(!allplugins::keepsBaseOpenglDrawing<BelowAnOverride>());

    struct Case {
        const char* what;
        std::function<void(RendererHolder&)> install;
        bool empty;
    };
    const Case cases[] = {
        {"the base renderer", [](RendererHolder& h) { h = std::make_unique<OpenglRenderer>(); }, true},
        {"a renderer without an OpenGL drawing", [](RendererHolder& h) { h = std::make_unique<TwoDimensionalOnly>(); },
         true},
        {"an empty override", [](RendererHolder& h) { h = std::make_unique<EmptyOverride>(); }, false},
        {"a class below an override", [](RendererHolder& h) { h = std::make_unique<BelowAnOverride>(); }, false},
        // Handed over as the base type, a derived renderer cannot be judged: it draws.
        {"a renderer seen as the base",
         [](RendererHolder& h) { h.reset(static_cast<OpenglRenderer*>(new TwoDimensionalOnly())); }, false},
        {"nothing", [](RendererHolder& h) { h = nullptr; }, false},
    };
    for (const Case& c : cases) {
        RendererHolder holder;
        holder = std::make_unique<EmptyOverride>();
        c.install(holder);
        EXPECT_EQ(holder.openglPassIsEmpty(), c.empty) << c.what;
    }
}

class EmptyOpenglPassFormatTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(EmptyOpenglPassFormatTest, NoContextIsMadeAndTheFrameIsTheOneTheEmptyPassGives)
{
    const PassCase param = GetParam();
    long madeWithout = -1, madeWith = -1;
    const std::vector<unsigned char> without = renderOnNewThread<TwoDimensionalOnly>(param, madeWithout);
    const std::vector<unsigned char> with = renderOnNewThread<EmptyOverride>(param, madeWith);
    EXPECT_EQ(madeWithout, 0);
    EXPECT_EQ(madeWith, 1);
    EXPECT_EQ(without, with);
    if (param.format == tplugin::kBufferRGB8) {
        // Read back without alpha, the empty pass is opaque black outside the 2-D drawing.
        for (size_t i = 0; i < without.size(); i += 3) {
            const size_t x = (i / 3) % 5;
            if (x != 1 && x != 2) {
                ASSERT_EQ(without[i] + without[i + 1] + without[i + 2], 0) << "pixel " << i / 3;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FormatsAndClearing, EmptyOpenglPassFormatTest,
                         ::testing::Values(PassCase{tplugin::kBufferRGB8, true}, PassCase{tplugin::kBufferRGB8, false},
                                           PassCase{tplugin::kBufferRGBA8, true},
                                           PassCase{tplugin::kBufferRGBA8, false},
                                           PassCase{tplugin::kBufferRGBA16, true},
                                           PassCase{tplugin::kBufferRGBA16, false}));
