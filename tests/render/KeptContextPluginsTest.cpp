// GPU plug-ins in one process as a host runs them: several effects taking turns on one
// render thread, several render threads at once, and the end of the threads' contexts with
// their threads and when the last plug-in unloads. This binary does not link the GL
// platform library itself, so that unloading the plug-ins unloads it.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "KeptContextSupport.h"
#include "lxhost/ClipTiming.h"
#include "lxhost/EffectSession.h"
#include "lxhost/FrameProvider.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/HostSource.h"
#include "lxhost/PluginLibrary.h"
#include "lxhost/RenderClock.h"

using lxtest::FreshContexts;

namespace {
using namespace lxhost;

constexpr int kWidth = 40;
constexpr int kHeight = 24;

// Frames that differ from each other and across the picture.
class GradientClip : public FrameProvider {
public:
    int width() const override { return kWidth; }
    int height() const override { return kHeight; }
    int length() const override { return 4; }
    std::wstring name() const override { return L"gradient"; }
    bool progressive() const override { return true; }
    Picture frame(int n) override
    {
        Picture picture(kWidth, kHeight, false);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                uint8_t* p = picture.row8(y) + 4 * x;
                p[0] = static_cast<uint8_t>(x * 6 + n * 20);
                p[1] = static_cast<uint8_t>(y * 10);
                p[2] = static_cast<uint8_t>(255 - x * 6);
                p[3] = 255;
            }
        return picture;
    }
};

std::string pluginPath(const std::string& deliverable)
{
    return std::string(LX_PLUGIN_DIR) + "/" + deliverable + ".so";
}

// An instance of a GPU effect with its page built, ready to render; the plug-in stays
// loaded while any of its instances lives.
struct Effect {
    std::shared_ptr<PluginLibrary> library;
    std::shared_ptr<RenderClock> clock = std::make_shared<RenderClock>();
    std::unique_ptr<EffectSession> session;

    Effect(HostEnvironment& environment, std::shared_ptr<PluginLibrary> plugin) : library(std::move(plugin))
    {
        cPtr<HostSource> main(
            new HostSource(std::make_unique<GradientClip>(), ClipTiming(), clock, environment.sharedLog()));
        session = std::make_unique<EffectSession>(environment, library->identity(), main, clock);
        session->buildPage();
    }
    std::vector<uint8_t> render(int frame)
    {
        const Picture& picture = session->render(frame);
        return std::vector<uint8_t>(picture.bytes(), picture.bytes() + picture.byteCount());
    }
};

// The kept contexts the GL platform library holds, asked through the loader so that this
// binary does not keep the library loaded; -1 while it is not loaded.
int keptContexts()
{
    void* library = dlopen("liblxgl.so", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return -1;
    // lxgl::keptContextCount()
    auto count = reinterpret_cast<int (*)()>(dlsym(library, "_ZN4lxgl16keptContextCountEv"));
    const int kept = count ? count() : -2;
    dlclose(library);
    return kept;
}

// Render threads, one for each effect, that render frames 1 to n through it and then wait,
// alive, until they are let go.
class RenderThreads {
public:
    RenderThreads(const std::vector<Effect*>& effects, int frames) : m_Pictures(effects.size())
    {
        for (size_t t = 0; t < effects.size(); ++t)
            m_Threads.emplace_back([this, effect = effects[t], frames, t] {
                for (int frame = 1; frame <= frames; ++frame)
                    m_Pictures[t].push_back(effect->render(frame));
                std::unique_lock<std::mutex> lock(m_Mutex);
                ++m_Done;
                m_Changed.notify_all();
                m_Changed.wait(lock, [this] { return m_LetGo; });
            });
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Done == m_Threads.size(); });
    }
    ~RenderThreads() { letGo(); }

    // Lets the threads end and waits for them.
    void letGo()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_LetGo = true;
            m_Changed.notify_all();
        }
        for (std::thread& thread : m_Threads)
            if (thread.joinable())
                thread.join();
    }
    const std::vector<std::vector<uint8_t>>& pictures(size_t thread) const { return m_Pictures[thread]; }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    size_t m_Done = 0;
    bool m_LetGo = false;
    std::vector<std::vector<std::vector<uint8_t>>> m_Pictures;
    std::vector<std::thread> m_Threads;
};

std::vector<std::unique_ptr<Effect>> effects(HostEnvironment& environment, const std::string& deliverable, int count)
{
    std::shared_ptr<PluginLibrary> plugin = PluginLibrary::load(pluginPath(deliverable));
    std::vector<std::unique_ptr<Effect>> list;
    for (int i = 0; i < count; ++i)
        list.push_back(std::make_unique<Effect>(environment, plugin));
    return list;
}

std::vector<Effect*> pointers(const std::vector<std::unique_ptr<Effect>>& list)
{
    std::vector<Effect*> result;
    for (const auto& effect : list)
        result.push_back(effect.get());
    return result;
}
} // namespace

TEST(KeptContextPluginsTest, EffectsTakingTurnsOnOneThreadDrawAsInFreshContexts)
{
    // Each call hands the next one the context it drew in; every effect must find it as new.
    const std::vector<std::string> deliverables = {"Lumivex_LXgpuTubeguns", "Lumivex_LXgpuMonochrome",
                                                   "Lumivex_LXgpuMatrixRGB", "Lumivex_gpuBloom",
                                                   "Lumivex_LXgpuScanlines"};
    const auto renderInTurns = [&deliverables] {
        HostEnvironment environment(2);
        std::vector<std::unique_ptr<Effect>> effects;
        for (const std::string& deliverable : deliverables)
            effects.push_back(std::make_unique<Effect>(environment, PluginLibrary::load(pluginPath(deliverable))));
        std::map<std::string, std::vector<std::vector<uint8_t>>> pictures;
        for (int frame = 1; frame <= 2; ++frame)
            for (size_t e = 0; e < effects.size(); ++e)
                pictures[deliverables[e]].push_back(effects[e]->render(frame));
        return pictures;
    };
    const auto kept = renderInTurns();
    FreshContexts fresh;
    const auto each = renderInTurns();
    for (const std::string& deliverable : deliverables)
        EXPECT_TRUE(kept.at(deliverable) == each.at(deliverable)) << deliverable;
}

TEST(KeptContextPluginsTest, RenderThreadsDrawAtOnceAndTheirContextsEndWithThem)
{
    HostEnvironment environment(2);
    auto sharpen = effects(environment, "Lumivex_LXgpuSharpen", 5);
    std::vector<std::vector<uint8_t>> reference;
    for (int frame = 1; frame <= 3; ++frame)
        reference.push_back(sharpen[4]->render(frame));
    sharpen.pop_back();
    ASSERT_EQ(keptContexts(), 1); // this thread's
    RenderThreads threads(pointers(sharpen), 3);
    for (size_t t = 0; t < 4; ++t)
        EXPECT_TRUE(threads.pictures(t) == reference) << "render thread " << t;
    EXPECT_EQ(keptContexts(), 5); // alive between calls
    threads.letGo();
    EXPECT_EQ(keptContexts(), 1);
}

TEST(KeptContextPluginsTest, TheLastPlugInUnloadsWhileItsRenderThreadsLiveOn)
{
    HostEnvironment environment(2);
    ASSERT_EQ(keptContexts(), -1);
    auto monochrome = effects(environment, "Lumivex_LXgpuMonochrome", 3);
    RenderThreads threads(pointers(monochrome), 2);
    EXPECT_EQ(keptContexts(), 3);
    // Nothing of the threads keeps the library: it goes with the last plug-in, and its
    // contexts with it; the threads end afterwards without it.
    monochrome.clear();
    EXPECT_EQ(keptContexts(), -1);
    threads.letGo();
}
