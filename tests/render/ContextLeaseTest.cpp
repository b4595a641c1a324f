// The render thread's kept OpenGL context: one context a thread from call to call, handed
// to every call in the state of a new context, a context of its own for a second lease on
// one thread and for every lease when LX_GL_FRESH_CONTEXT=1, and the end of a thread's
// context with the thread and with the process.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <EGL/egl.h>
#include <dirent.h>
#include <sched.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "KeptContextSupport.h"
#include "lxgl/ContextLease.h"
#include "lxgl/EntryPoints.h"

using lxgl::ContextLease;
using lxtest::FreshContexts;
using lxtest::onNewThread;

namespace {
// Runs a function on a thread of its own and waits for the thread to end.
long made() { return lxgl::contextCounts().made; }
long destroyed() { return lxgl::contextCounts().destroyed; }

// If OpenGL refuses the name it writes nothing, and the caller then reads the 0 set here.
int integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// The count must be at least the number of values OpenGL writes for the name, 16 for a matrix and
// 4 for a colour, because glGetFloatv is not told the size of the buffer. The filler -99 is the
// default of none of the values checked here, so an element that was not written makes the
// comparison fail.
std::vector<float> floats(GLenum name, int count)
{
    std::vector<float> values(static_cast<size_t>(count), -99.0f);
    glGetFloatv(name, values.data());
    return values;
}

// The identity reads the same by rows and by columns, so the column order in which OpenGL returns
// matrices needs no conversion.
const std::vector<float> kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// A call that leaves as much behind as a careless renderer could: a program, textures on
// two units, its own framebuffer and buffers, pushed and changed matrices, enables, clear
// values, colour, polygon mode, pixel storage, blending, a light and a pending error.
void leaveEverythingChanged()
{
    const char* fragment = "void main() { gl_FragColor = vec4(1.0); }";
    const GLuint shader = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(shader, 1, &fragment, nullptr);
    glCompileShader(shader);
    const GLuint program = glCreateProgram();
    glAttachShader(program, shader);
    glLinkProgram(program);
    // Making the program current is what gives GL_CURRENT_PROGRAM a value other than 0 for the
    // later check to notice.
    glUseProgram(program);

    GLuint textures[2];
    glGenTextures(2, textures);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    // Unit 3 stays the active one from here to the end, so the pushed and translated texture
    // matrix below belongs to unit 3. That is why the check has to visit that unit as well as unit
    // 0.
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glTranslatef(0.5f, 0.5f, 0.0f);

    GLuint framebuffer = 0, buffer = 0;
    glGenFramebuffers(1, &framebuffer);
    // GL_FRAMEBUFFER binds for drawing and for reading together, which is why the check asks for
    // both bindings.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // While a pixel unpack buffer is bound, OpenGL takes the pointer of a texture upload as an
    // offset into that buffer. Left behind, this binding would break the next call's uploads.
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, buffer);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glFrustum(-1, 1, -1, 1, 1, 10);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The second push brings the modelview stack to depth 3, so popping it once would not be
    // enough to get back to the depth of 1 that a new context has.
    glPushMatrix();
    glRotatef(30.0f, 0.0f, 0.0f, 1.0f);
    // Ending in projection mode matters: a new context is in modelview mode, and leaving that mode
    // selected would hide a matrix mode that is not restored.
    glMatrixMode(GL_PROJECTION);

    // All six of these are disabled in a new context, so enabling them is a change the check can
    // see.
    for (GLenum capability : {GL_TEXTURE_2D, GL_DEPTH_TEST, GL_BLEND, GL_LIGHTING, GL_CULL_FACE, GL_SCISSOR_TEST})
        glEnable(capability);
    glClearColor(0.1f, 0.2f, 0.3f, 0.4f);
    glClearDepth(0.25);
    glClearStencil(7);
    glClearAccum(0.5f, 0.5f, 0.5f, 0.5f);
    glColor4f(0.2f, 0.4f, 0.6f, 0.8f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 2);
    // With this left set, a later upload would step 77 pixels from row to row whatever the width
    // of its image.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 77);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const GLfloat light[4] = {1.0f, 0.5f, 1.0f, 0.0f};
    // OpenGL transforms a light position by the modelview matrix current at this call. With the 30
    // degree turn above, (1, 0.5, 1, 0) is stored as about (0.62, 0.93, 1, 0), which differs from
    // the default (0, 0, 1, 0).
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(0x7FFF); // leaves GL_INVALID_ENUM pending
}

// The values OpenGL gives a new context, checked one by one.
void expectTheStateOfANewContext()
{
    // This comes first because glGetError reports what is already pending and clears it. After the
    // queries below, an error could no longer be told from one they had raised themselves.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(integer(GL_CURRENT_PROGRAM), 0);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), 0);
    // Texture binding, matrix stack depth and texture matrix are kept for each unit and read from
    // the active one, so the unit has to be switched before asking.
    glActiveTexture(GL_TEXTURE3);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), 0) << "unit 3";
    EXPECT_EQ(integer(GL_TEXTURE_STACK_DEPTH), 1) << "unit 3";
    EXPECT_EQ(floats(GL_TEXTURE_MATRIX, 16), kIdentity) << "unit 3";
    // Back to unit 0, so that the later checks of GL_TEXTURE_2D and of the texture environment
    // read that unit, and the context is left as it was found.
    glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(integer(GL_DRAW_FRAMEBUFFER_BINDING), 0);
    EXPECT_EQ(integer(GL_READ_FRAMEBUFFER_BINDING), 0);
    EXPECT_EQ(integer(GL_ARRAY_BUFFER_BINDING), 0);
    EXPECT_EQ(integer(GL_PIXEL_UNPACK_BUFFER_BINDING), 0);

    EXPECT_EQ(integer(GL_MATRIX_MODE), GL_MODELVIEW);
    // A stack that nobody has pushed has depth 1, not 0, since the current matrix counts.
    EXPECT_EQ(integer(GL_MODELVIEW_STACK_DEPTH), 1);
    EXPECT_EQ(integer(GL_PROJECTION_STACK_DEPTH), 1);
    EXPECT_EQ(floats(GL_MODELVIEW_MATRIX, 16), kIdentity);
    EXPECT_EQ(floats(GL_PROJECTION_MATRIX, 16), kIdentity);

    for (GLenum capability : {GL_TEXTURE_2D, GL_DEPTH_TEST, GL_BLEND, GL_LIGHTING, GL_CULL_FACE, GL_SCISSOR_TEST})
        EXPECT_FALSE(glIsEnabled(capability)) << "capability 0x" << std::hex << capability;
    EXPECT_EQ(floats(GL_COLOR_CLEAR_VALUE, 4), std::vector<float>({0, 0, 0, 0}));
    EXPECT_EQ(floats(GL_DEPTH_CLEAR_VALUE, 1), std::vector<float>({1}));
    EXPECT_EQ(integer(GL_STENCIL_CLEAR_VALUE), 0);
    EXPECT_EQ(floats(GL_ACCUM_CLEAR_VALUE, 4), std::vector<float>({0, 0, 0, 0}));
    EXPECT_EQ(floats(GL_CURRENT_COLOR, 4), std::vector<float>({1, 1, 1, 1}));
    // This query writes two values, front and back, so the single-value helper above would be
    // written past its end.
    GLint polygonMode[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    EXPECT_EQ(polygonMode[0], GL_FILL);
    EXPECT_EQ(polygonMode[1], GL_FILL);
    EXPECT_EQ(integer(GL_UNPACK_ALIGNMENT), 4);
    EXPECT_EQ(integer(GL_PACK_ALIGNMENT), 4);
    EXPECT_EQ(integer(GL_UNPACK_ROW_LENGTH), 0);
    EXPECT_EQ(integer(GL_BLEND_SRC_RGB), GL_ONE);
    EXPECT_EQ(integer(GL_BLEND_DST_RGB), GL_ZERO);
    // The filler -9 occurs nowhere in the default position, so a query that writes nothing fails
    // the comparison.
    GLfloat light[4] = {-9, -9, -9, -9};
    glGetLightfv(GL_LIGHT0, GL_POSITION, light);
    EXPECT_EQ(std::vector<float>(light, light + 4), std::vector<float>({0, 0, 1, 0}));
    GLint environment = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &environment);
    EXPECT_EQ(environment, GL_MODULATE);
}
} // namespace

TEST(ContextLeaseTest, AThreadKeepsOneContextFromCallToCall)
{
    // A kept context belongs to its thread, so a new thread is certain to start without one. On
    // the test's own thread an earlier test could already have left a context, and the count below
    // would be 0.
    onNewThread([] {
        // The counters run on through the whole process, so the tests compare differences and not
        // totals.
        const long before = made();
        for (int call = 0; call < 4; ++call) {
            ContextLease lease = ContextLease::acquire();
            ASSERT_TRUE(lease.ok());
            EXPECT_TRUE(lease.isKept());
            EXPECT_TRUE(lease.context()->isCurrent());
            lease.release();
            EXPECT_FALSE(lease.context()); // the lease holds nothing any more
        }
        // The first of the four calls makes the context and the other three are given it again.
        EXPECT_EQ(made() - before, 1);
    });
}

TEST(ContextLeaseTest, FreshContextsAreMadeAndEndedForEveryCall)
{
    // Declared outside the thread function so that it is in force before the thread starts and
    // until it has ended.
    FreshContexts fresh;
    onNewThread([] {
        const long madeBefore = made(), destroyedBefore = destroyed();
        for (int call = 0; call < 3; ++call) {
            // There is no explicit release here: the lease ends with each turn of the loop. All
            // three contexts are therefore already destroyed when the counts are read below.
            ContextLease lease = ContextLease::acquire();
            ASSERT_TRUE(lease.ok());
            EXPECT_FALSE(lease.isKept());
        }
        EXPECT_EQ(made() - madeBefore, 3);
        EXPECT_EQ(destroyed() - destroyedBefore, 3);
    });
}

TEST(ContextLeaseTest, ASecondLeaseOnOneThreadGetsAContextOfItsOwn)
{
    onNewThread([] {
        ContextLease first = ContextLease::acquire();
        // The first lease is still held here, so the thread's kept context is taken and cannot be
        // handed out twice.
        ContextLease second = ContextLease::acquire();
        ASSERT_TRUE(first.ok());
        ASSERT_TRUE(second.ok());
        EXPECT_TRUE(first.isKept());
        EXPECT_FALSE(second.isKept());
        EXPECT_NE(first.context(), second.context());
        const long destroyedBefore = destroyed();
        second.release();
        EXPECT_EQ(destroyed() - destroyedBefore, 1);
        first.release();
        // The difference is still taken from before both releases, so 1 means that releasing the
        // first lease added nothing.
        EXPECT_EQ(destroyed() - destroyedBefore, 1); // the kept one lives on
    });
}

TEST(ContextLeaseTest, EveryCallFindsTheStateOfANewContext)
{
    onNewThread([] {
        {
            ContextLease lease = ContextLease::acquire();
            ASSERT_TRUE(lease.ok());
            // GLEW reaches functions newer than OpenGL 1.1, such as glCreateShader, through
            // pointers, so these must be loaded before the helper that uses them, and with a
            // context current.
            ASSERT_TRUE(lxgl::loadEntryPoints());
            SCOPED_TRACE("a new context");
            // Running the same checks on a new context first proves the expected values
            // themselves. A failure in the second round then points at the kept context and not at
            // the list.
            expectTheStateOfANewContext();
            leaveEverythingChanged();
        }
        // Read after the first lease has ended and before the second begins, so only a context
        // made for the second would show.
        const long before = made();
        ContextLease lease = ContextLease::acquire();
        ASSERT_TRUE(lease.ok());
        EXPECT_EQ(made(), before); // the same context, brought back
        SCOPED_TRACE("the kept context after a call that changed everything");
        expectTheStateOfANewContext();
    });
}

TEST(ContextLeaseTest, ACallThatPopsTheSavedStateLeavesANewContextForTheNext)
{
    onNewThread([] {
        {
            ContextLease lease = ContextLease::acquire();
            ASSERT_TRUE(lease.ok());
            glEnable(GL_BLEND);
            glPopAttrib(); // one more than the call pushed: the saved state is gone
            // Enabled after the pop, so no saved state covers it any more. If the context were
            // handed out again, lighting would still be on.
            glEnable(GL_LIGHTING);
        }
        const long before = made();
        ContextLease lease = ContextLease::acquire();
        ASSERT_TRUE(lease.ok());
        // Exactly one new context takes the place of the one whose saved state was lost.
        EXPECT_EQ(made() - before, 1);
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    });
}

TEST(ContextLeaseTest, ALeaseReleasedOnAnotherThreadIsReplacedAtItsThreadsNextCall)
{
    onNewThread([] {
        ContextLease lease = ContextLease::acquire();
        ASSERT_TRUE(lease.ok());
        glEnable(GL_BLEND);
        // The lease is captured by reference, which works because onNewThread waits for its thread
        // to end before this function goes on.
        onNewThread([&] { lease.release(); });
        const long before = made();
        ContextLease next = ContextLease::acquire();
        ASSERT_TRUE(next.ok());
        // The earlier lease no longer counts as held, so this one gets the thread's kept context
        // and not an extra one, as a second lease would.
        EXPECT_TRUE(next.isKept());
        EXPECT_EQ(made() - before, 1);
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
    });
}

TEST(ContextLeaseTest, SeveralThreadsDrawAtOnceEachInItsOwnContext)
{
    constexpr int kThreads = 4;
    std::mutex mutex;
    std::condition_variable allHolding;
    int holding = 0;
    // Both vectors have their full size before any thread starts and each thread writes only its
    // own element, so these writes need no lock.
    std::vector<void*> contexts(kThreads, nullptr);
    std::vector<std::vector<unsigned char>> pixels(kThreads);
    const int keptBefore = lxgl::keptContextCount();
    const long destroyedBefore = destroyed();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            ContextLease lease = ContextLease::acquire();
            ASSERT_TRUE(lease.ok());
            ASSERT_TRUE(lease.context()->prepareFramebuffer(4, 2, false));
            // The handles can be compared later because all the contexts exist at the same moment:
            // the threads wait for each other below, so no handle can be reused after another
            // context has ended.
            contexts[static_cast<size_t>(t)] = eglGetCurrentContext();
            {
                // Every thread holds its context before any draws.
                std::unique_lock<std::mutex> lock(mutex);
                ++holding;
                allHolding.notify_all();
                // The condition is tested again at each wake-up, so a spurious one, or one sent by
                // a thread that was not the last, does not let a thread go on early.
                allHolding.wait(lock, [&] { return holding == kThreads; });
            }
            // The threads clear to red 40, 80, 120 and 160. Dividing by 255 makes the value read
            // back as a byte the same whole number, so pixels from another thread's context would
            // show.
            glClearColor(static_cast<float>((t + 1) * 40) / 255.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            std::vector<unsigned char>& out = pixels[static_cast<size_t>(t)];
            // Four by two pixels of four bytes make 32 bytes, the amount glReadPixels writes
            // below.
            out.resize(4 * 2 * 4);
            glReadPixels(0, 0, 4, 2, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        });
    // Joining comes before any result is read: it makes the threads' writes visible here and lets
    // the contexts end before they are counted.
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        for (int other = 0; other < t; ++other)
            EXPECT_NE(contexts[static_cast<size_t>(t)], contexts[static_cast<size_t>(other)]);
        const int red = (t + 1) * 40;
        // Steps from one pixel's red byte to the next, 8 pixels in all.
        for (size_t i = 0; i < pixels[static_cast<size_t>(t)].size(); i += 4)
            ASSERT_EQ(pixels[static_cast<size_t>(t)][i], red) << "thread " << t;
    }
    // Each thread's context ended with its thread.
    EXPECT_EQ(destroyed() - destroyedBefore, kThreads);
    EXPECT_EQ(lxgl::keptContextCount(), keptBefore);
}

TEST(ContextLeaseDeathTest, TheProcessEndsCleanlyWhileRenderThreadsStillLive)
{
    // In this style the child process starts the test program anew and runs only this test, so it
    // does not inherit threads or driver state from earlier tests through a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Render threads that have drawn and wait for more work when the process ends: three
    // between calls, one in the middle of a call.
    EXPECT_EXIT(
        {
            std::mutex mutex;
            std::condition_variable ready;
            int drawn = 0;
            for (int t = 0; t < 4; ++t)
                std::thread([&, t] {
                    ContextLease lease = ContextLease::acquire();
                    glClear(GL_COLOR_BUFFER_BIT);
                    glFinish();
                    // Thread 0 goes on holding its lease and is the one caught in the middle of a
                    // call.
                    if (t > 0)
                        lease.release();
                    {
                        // The threads use these locals while the process ends. They stay valid
                        // because std::exit does not unwind the stack of the function that calls
                        // it.
                        std::lock_guard<std::mutex> lock(mutex);
                        ++drawn;
                        ready.notify_all();
                    }
                    // The threads never return, so their contexts cannot be ended by the end of a
                    // thread before the process exits.
                    for (;;)
                        pause();
                }).detach();
            std::unique_lock<std::mutex> lock(mutex);
            ready.wait(lock, [&] { return drawn == 4; });
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

namespace {
// Threads of llvmpipe's rasteriser in this process.
int rasteriserThreads()
{
    // Linux lists each thread of the process as a directory here, with the thread's name in its
    // comm file. If the list cannot be opened the result is 0.
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(tasks)) {
            std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
            std::string name;
            if (std::getline(comm, name) && name.rfind("llvmpipe-", 0) == 0)
                ++count;
        }
        closedir(tasks);
    }
    // On a mismatch the test below exits with 10 plus this count, so 8 threads end the child with
    // status 18 and the failure shows how many were running.
    return count;
}
} // namespace

TEST(ContextLeaseDeathTest, RenderThreadsShareOneRasteriserOfTheCoresTheProcessMayUse)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2)
        GTEST_SKIP() << "one core: nothing to restrict";
    // A process allowed two cores, with four render threads holding contexts at once,
    // runs two rasteriser threads: no more busy threads than cores, however many contexts.
    EXPECT_EXIT(
        {
            cpu_set_t two;
            CPU_ZERO(&two);
            for (int cpu = 0, picked = 0; cpu < CPU_SETSIZE && picked < 2; ++cpu)
                if (CPU_ISSET(cpu, &allowed)) {
                    // Takes the first two allowed cores, whatever their numbers: from 3, 5 and 7
                    // it picks 3 and 5. The mask is set before any thread starts, because new
                    // threads inherit it.
                    CPU_SET(cpu, &two);
                    ++picked;
                }
            sched_setaffinity(0, sizeof two, &two);
            unsetenv("LP_NUM_THREADS");
            std::vector<std::thread> threads;
            std::mutex mutex;
            std::condition_variable allDrawn;
            int drawn = 0;
            for (int t = 0; t < 4; ++t)
                threads.emplace_back([&] {
                    ContextLease lease = ContextLease::acquire();
                    glClear(GL_COLOR_BUFFER_BIT);
                    glFinish();
                    std::unique_lock<std::mutex> lock(mutex);
                    ++drawn;
                    allDrawn.notify_all();
                    // Each thread waits with its lease still held, so four contexts exist together
                    // before any of them can end.
                    allDrawn.wait(lock, [&] { return drawn == 4; });
                });
            for (std::thread& thread : threads)
                thread.join();
            std::exit(rasteriserThreads() == 2 ? 0 : 10 + rasteriserThreads());
        },
        ::testing::ExitedWithCode(0), "");
}
