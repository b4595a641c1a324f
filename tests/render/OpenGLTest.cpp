// The off-screen OpenGL output on EGL: context and buffers, texture uploads, read-back,
// shader programs and their logs, uniforms and GL error lines. Every test makes its own
// context on small frames.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "FakeService.h"
#include "GLTestRenderers.h"
#include "LogLines.h"
#include "logging/LXLog.h"
#include "lx2d/Bitmap.h"
#include "lxgl/ContextLease.h"
#include "lxgl/EntryPoints.h"
#include "lxgl/GLFailure.h"
#include "opengl/GLErrors.h"
#include "opengl/LXOpenGL.h"
#include "opengl/ShaderSource.h"
#include "tplugin/BufferFormat.h"

using allplugins::LXOpenGL;
using allplugins::ShaderList;
using allplugins::ShaderSource;
using lxtest::countLines;
using lxtest::FullFrameRenderer;
using lxtest::HalfFillRenderer;
using lxtest::TestPicture;

namespace {
// Fixed-function attributes pass straight through, so a fragment shader under test gets the same
// texture coordinates and positions as an unshaded draw.
const char* const kPassVertex = "void main() {\n"
                                "  gl_TexCoord[0] = gl_TextureMatrix[0] * gl_MultiTexCoord0;\n"
                                "  gl_Position = ftransform();\n"
                                "}\n";

// Inverts the picture: tells a shaded frame from a plain textured one.
const char* const kInvertFragment = "uniform sampler2D tex;\n"
                                    "void main() {\n"
                                    "  vec4 c = texture2D(tex, gl_TexCoord[0].st);\n"
                                    "  gl_FragColor = vec4(1.0 - c.rgb, 1.0);\n"
                                    "}\n";

// The vertex source goes in first with 0, the fragment source second with 1. Callers keep the list
// in a local variable and hand its address to init.
ShaderList shaders(const char* vertex, const char* fragment)
{
    ShaderList list;
    list.push_back(std::make_unique<ShaderSource>(L"my_vertex_shader", vertex, 0));
    list.push_back(std::make_unique<ShaderSource>(L"my_fragment_shader", fragment, 1));
    return list;
}

// Worked out here on its own, so that gl.bytesPerPixel() is compared with a second source. Format
// 0 has three 8-bit channels and 272 four 16-bit ones; every other value counts as four 8-bit
// channels.
int bytesOf(int format) { return format == 0 ? 3 : format == 272 ? 8 : 4; }

// The flag is global, and the end of the scope sets it to false whatever it was before, so these
// scopes must not be nested.
struct DebugLogOn {
    DebugLogOn() { allplugins::debugLogEnabled = true; }
    ~DebugLogOn() { allplugins::debugLogEnabled = false; }
};

// Draws the frame with a picture in slot 0 and reads it back.
struct SlotZeroDraw {
    // Declared before the renderer, which is given its address, so that the renderer is destroyed
    // first.
    LXOpenGL gl;
    FullFrameRenderer renderer;
    bool ok = false;
    SlotZeroDraw(const TestPicture& picture, int format, int frameWidth, int frameHeight,
                 const ShaderList* list = nullptr)
    {
        // The frame size goes to both the surface and the renderer, while the picture keeps its
        // own size and pitch: a 4 x 4 picture can be stretched over an 8 x 8 frame. Without a list
        // the picture is drawn with no shader.
        gl.init(frameWidth, frameHeight, format, list);
        gl.texture(0).setSource(picture.bytes.data(), picture.width, picture.height, picture.pitch, format);
        renderer.setContext(&gl);
        renderer.setSize(frameWidth, frameHeight);
        ok = gl.drawAndReadBack(&renderer);
    }
    const unsigned char* pixel(int x, int y) const
    {
        // Rows are taken as tight, with no padding: in a frame 8 wide with 4 bytes per pixel,
        // pixel (3, 2) starts at (2 * 8 + 3) * 4 = 76.
        return gl.readBackBuffer() + (static_cast<size_t>(y) * gl.getWidth() + x) * gl.bytesPerPixel();
    }
};
} // namespace

// Three init calls on one object: the second changes nothing, the third changes only the size. The
// program has to survive both, and the closing draw shows that the surface still works at its new
// size.
TEST(LXOpenGLTest, InitTwiceIsIdleAndANewSizeOnlyResizes)
{
    lxtest::ScopedFakeService service;
    LXOpenGL gl;
    ShaderList list = shaders(kPassVertex, kInvertFragment);
    gl.init(8, 6, 256, &list);
    ASSERT_TRUE(gl.isInitialised());
    const unsigned program = gl.getProgram();
    // Compared only after the repeated 8 x 6 call. Once the size is 10 x 4 the test no longer asks
    // for the same address.
    const unsigned char* buffer = gl.readBackBuffer();
    EXPECT_NE(program, 0u);
    EXPECT_EQ(gl.context()->width(), 8);

    gl.init(8, 6, 256, &list);
    EXPECT_EQ(gl.readBackBuffer(), buffer);
    EXPECT_EQ(gl.getProgram(), program);

    gl.init(10, 4, 256, &list);
    EXPECT_EQ(gl.getProgram(), program);
    EXPECT_EQ(gl.context()->width(), 10);
    EXPECT_EQ(gl.context()->height(), 4);
    HalfFillRenderer renderer;
    renderer.setSize(10, 4);
    EXPECT_TRUE(gl.drawAndReadBack(&renderer));
    EXPECT_TRUE(service->info().empty());
}

TEST(LXOpenGLTest, ReadBackMemoryStaysWithTheThreadsContextAndIsNeverShared)
{
    // With a new context for every call there is no kept context for the memory to stay with, so
    // the address comparison at the end would mean nothing.
    if (lxgl::freshContextPerCall())
        GTEST_SKIP() << "every call has a context of its own";
    lxtest::ScopedFakeService service;
    // Outlives the surface it is taken from; after the inner scope it serves only as an address to
    // compare and is not read through.
    const unsigned char* first = nullptr;
    {
        LXOpenGL gl;
        gl.init(8, 6, tplugin::kBufferRGBA8);
        first = gl.readBackBuffer();
        ASSERT_NE(first, nullptr);
        // A second surface on the thread while the first holds the context draws and reads
        // back into memory of its own.
        LXOpenGL nested;
        nested.init(8, 6, tplugin::kBufferRGBA8);
        EXPECT_NE(nested.readBackBuffer(), nullptr);
        EXPECT_NE(nested.readBackBuffer(), first);
        // Drawn in the renderer's default colour, which the check below expects to be red. Both
        // draws come before either check: if the surfaces shared memory, the later green frame
        // would have overwritten the red one.
        HalfFillRenderer red;
        red.setSize(8, 6);
        ASSERT_TRUE(nested.drawAndReadBack(&red));
        HalfFillRenderer green;
        green.setSize(8, 6);
        green.colour[0] = 0.0f;
        green.colour[1] = 1.0f;
        ASSERT_TRUE(gl.drawAndReadBack(&green));
        // Blue, green, red of the top-left pixel of each.
        EXPECT_EQ(std::vector<int>(nested.readBackBuffer(), nested.readBackBuffer() + 3),
                  std::vector<int>({0, 0, 255}));
        EXPECT_EQ(std::vector<int>(gl.readBackBuffer(), gl.readBackBuffer() + 3), std::vector<int>({0, 255, 0}));
    }
    // The next call of that size on the thread reads back into the same memory.
    LXOpenGL again;
    // Both surfaces of the inner scope are gone by now, so the thread's context is free to be
    // taken again with its memory.
    again.init(8, 6, tplugin::kBufferRGBA8);
    EXPECT_EQ(again.readBackBuffer(), first);
}

// The parameter is the buffer format number.
class ReadBackTest : public ::testing::TestWithParam<int> {};

TEST_P(ReadBackTest, RowsAreTightAndThePictureTopComesFirst)
{
    const int format = GetParam();
    // In format 0 a row takes 15 bytes. A read-back that kept OpenGL's default pack alignment of 4
    // would start the second row at byte 16, and the comparison would fail from there on.
    const int width = 5, height = 4; // 5 x 3 bytes: rows that are not a multiple of 4
    LXOpenGL gl;
    gl.init(width, height, format);
    EXPECT_EQ(gl.bytesPerPixel(), bytesOf(format));
    HalfFillRenderer renderer;
    renderer.setSize(width, height);
    ASSERT_TRUE(gl.drawAndReadBack(&renderer));
    const unsigned char* buffer = gl.readBackBuffer();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = buffer + (static_cast<size_t>(y) * width + x) * bytesOf(format);
            // With a height of 4, rows 0 and 1 must be red and rows 2 and 3 empty, alpha included;
            // a picture read back upside down would swap the two halves.
            const bool red = y < height / 2;
            if (format == 272) {
                // Copied out because the buffer is addressed in bytes; reading it through a
                // uint16_t pointer would rest on alignment and aliasing that a byte pointer does
                // not promise.
                uint16_t s[4];
                std::memcpy(s, p, sizeof s);
                EXPECT_EQ(s[0], 0) << x << "," << y;
                EXPECT_EQ(s[2], red ? 65535 : 0) << x << "," << y;
                EXPECT_EQ(s[3], red ? 65535 : 0) << x << "," << y;
            } else {
                EXPECT_EQ(p[0], 0) << x << "," << y;
                EXPECT_EQ(p[2], red ? 255 : 0) << x << "," << y;
                // Format 0 has no alpha byte: p[3] would be the next pixel's blue, and for the
                // last pixel it would lie past the end of the picture.
                if (format == 256) {
                    EXPECT_EQ(p[3], red ? 255 : 0) << x << "," << y;
                }
            }
        }
}

TEST_P(ReadBackTest, TheReadBackIsHandedOverAsABitmapOfItsFormat)
{
    const int format = GetParam();
    LXOpenGL gl;
    gl.init(5, 4, format);
    HalfFillRenderer renderer;
    renderer.setSize(5, 4);
    // renderBmp returns a plain pointer that the caller has to delete. The holder is declared
    // after gl and so goes first, while the memory the bitmap points to still exists.
    std::unique_ptr<lx2d::Bitmap> picture(gl.renderBmp(&renderer));
    ASSERT_NE(picture, nullptr);
    const lx2d::PixelFormat expected = format == 0     ? lx2d::PixelFormat24bppRGB
                                       : format == 272 ? lx2d::PixelFormat64bppARGB
                                                       : lx2d::PixelFormat32bppARGB;
    EXPECT_EQ(picture->GetPixelFormat(), expected);
    EXPECT_EQ(picture->GetWidth(), 5u);
    EXPECT_EQ(picture->GetHeight(), 4u);
    // The stride is the tight row length, 15 bytes for format 0, and not one rounded up to a
    // multiple of 4.
    EXPECT_EQ(picture->stride(), 5 * bytesOf(format));
    // The bitmap lies directly over the read-back memory instead of holding a copy, so its pixels
    // are good only as long as that memory is neither drawn into again nor released.
    EXPECT_EQ(picture->scan0(), gl.readBackBuffer());
}

INSTANTIATE_TEST_SUITE_P(Formats, ReadBackTest, ::testing::Values(0, 256, 272));

struct RoundTripCase {
    int format;
    int padding; // bytes after each row of the source picture
};

class TextureRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(TextureRoundTripTest, FullFrameRectangleReproducesSlotZeroExactly)
{
    lxtest::ScopedFakeService service;
    const RoundTripCase param = GetParam();
    const int width = 7, height = 5;
    // The padding makes the pitch longer than the row's pixels. Only pixel bytes are compared
    // below, so an upload that took padding for picture data would show up as shifted rows.
    TestPicture picture(width, height, bytesOf(param.format), param.padding);
    SlotZeroDraw draw(picture, param.format, width, height);
    ASSERT_TRUE(draw.ok);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(std::memcmp(draw.pixel(x, y), picture.row(y) + x * picture.bytesPerPixel, picture.bytesPerPixel),
                      0)
                << "pixel " << x << "," << y;
    EXPECT_TRUE(service->info().empty()); // no GL error after the upload
}

// At 7 pixels a row, each format gets a tight pitch, one that is a whole number of pixels and one
// that is not. For format 256 the pitches are 28, 36 and 31 bytes, and 31 cannot be expressed as a
// row length in pixels.
INSTANTIATE_TEST_SUITE_P(FormatsAndPitches, TextureRoundTripTest,
                         ::testing::Values(RoundTripCase{0, 0}, RoundTripCase{0, 1}, RoundTripCase{0, 3},
                                           RoundTripCase{256, 0}, RoundTripCase{256, 3}, RoundTripCase{256, 8},
                                           RoundTripCase{272, 0}, RoundTripCase{272, 8}, RoundTripCase{272, 5}));

TEST(TextureSlotTest, EdgesRepeatTheEdgeTexelWhenMagnified)
{
    // A flat 4 x 4 picture stretched over 8 x 8: every sample near the edge must still be
    // the picture's colour, not a blend with a transparent border.
    TestPicture flat(4, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // With every texel equal, blending between neighbours still gives 200 and 255, so
            // another value can only come from outside the picture.
            unsigned char* p = flat.row(y) + x * 4;
            p[0] = p[1] = p[2] = 200;
            p[3] = 255;
        }
    SlotZeroDraw draw(flat, 256, 8, 8);
    ASSERT_TRUE(draw.ok);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(draw.pixel(x, y)[0], 200) << x << "," << y;
            EXPECT_EQ(draw.pixel(x, y)[3], 255) << x << "," << y;
        }

    // Repeat is set first so that the clamp call has something to change. The query needs the
    // context still current and slot 0's texture still bound after the draw; it reads the
    // horizontal direction only.
    draw.renderer.setTextureWrapRepeat();
    draw.renderer.setTextureWrapClamp();
    GLint wrap = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_CLAMP_TO_EDGE);
}

TEST(TextureSlotTest, ASlotWithoutATextureNameRefusesUploadAndEnable)
{
    lxtest::ScopedFakeService service;
    DebugLogOn debug;
    // Made on its own, without a surface to give it a texture name. Setting a source is still
    // accepted; the refusal comes from upload and enable, each with its own line in the debug log.
    allplugins::TextureSlot slot;
    unsigned char pixel[4] = {1, 2, 3, 4};
    slot.setSource(pixel, 1, 1, 4, 256);
    EXPECT_FALSE(slot.upload());
    EXPECT_FALSE(slot.enable(true));
    const auto lines = lxtest::untagged(service->info());
    const std::vector<std::wstring> expected = {L"unable to load texture as not initialized.",
                                                L"unable to enable texture as not initialized."};
    EXPECT_EQ(lines, expected);
}

TEST(LXOpenGLTest, AContextHeldByAnotherThreadDrawsNothing)
{
    lxtest::ScopedFakeService service;
    LXOpenGL gl;
    gl.init(4, 4, 256); // current on this thread from now on
    HalfFillRenderer renderer;
    renderer.setSize(4, 4);
    // Both results start with the opposite of what is expected, so a call that left them untouched
    // would fail the test. The pointer value 1 is a marker and is never dereferenced.
    bool drawn = true;
    lx2d::Bitmap* picture = reinterpret_cast<lx2d::Bitmap*>(1);
    // An EGL context can be current on one thread at a time, so both calls are refused here while
    // the main thread holds it. Each writes one error line, which makes the two counted below.
    std::thread other([&] {
        drawn = gl.drawAndReadBack(&renderer);
        picture = gl.renderBmp(&renderer);
    });
    // The captured results are read, and the surface used again, only after the thread has ended,
    // so no lock is needed.
    other.join();
    EXPECT_FALSE(drawn);
    EXPECT_EQ(picture, nullptr); // nothing to lay over the output
    // The line names the EGL call that refused and its error code.
    EXPECT_EQ(countLines(service->info(), L"Error wglMakeCurrent: eglMakeCurrent failed with EGL_BAD_ACCESS (0x3002)"),
              2);
    EXPECT_TRUE(gl.drawAndReadBack(&renderer)); // the owning thread still can
}

TEST(LXOpenGLTest, AFramebufferThatCannotBeMadeNamesTheRefusingStepInTheFrameLine)
{
    lxtest::ScopedFakeService service;
    GLint largest = 0;
    {
        // glGetIntegerv needs a current context, so the limit is asked for while this small
        // surface lives. The surface is gone before the oversized one is made.
        LXOpenGL probe;
        probe.init(2, 2, tplugin::kBufferRGBA8);
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    }
    ASSERT_GT(largest, 0);
    LXOpenGL gl;
    // init reports nothing itself; the refusal shows in the result of the draw. Only the width
    // goes over the limit, by one column, and a height of 2 keeps the memory asked for small.
    gl.init(largest + 1, 2, tplugin::kBufferRGBA8); // one column more than a colour texture can hold
    HalfFillRenderer renderer;
    renderer.setSize(largest + 1, 2);
    EXPECT_FALSE(gl.drawAndReadBack(&renderer));
    // The frame's line only: no line of a window-system call this build never makes.
    EXPECT_EQ(lxtest::untagged(service->info()),
              std::vector<std::wstring>{L"Error wglMakeCurrent: glTexImage2D failed with GL_INVALID_VALUE (0x0501)"});
}

namespace {
// Two flat layers over the whole frame: a red one nearer the eye, then a green one behind it.
// With a depth buffer the red one stays in front; without one the later green one covers it.
class NearThenFarRenderer : public allplugins::OpenglRenderer {
public:
    void doOpenglDrawing() override
    {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Texturing is switched off so that the layers show their plain colours.
        glDisable(GL_TEXTURE_2D);
        // The red layer goes first at a depth that grows with the frame, 6 / 8 = 0.75 for a height
        // of 6, and the green one follows at 0. Drawing the nearer layer first is what lets the
        // result tell depth sorting from plain drawing order.
        layer(1.0f, 0.0f, m_Height / 8.0f);
        layer(0.0f, 1.0f, 0.0f);
    }

private:
    void layer(float red, float green, float z) const
    {
        // Coordinates are centred on the origin: an 8 x 6 frame runs from -4 to 4 and from -3 to
        // 3.
        const float w = m_Width / 2.0f, h = m_Height / 2.0f;
        glColor4f(red, green, 0.0f, 1.0f);
        glBegin(GL_POLYGON);
        glVertex3f(-w, -h, z);
        glVertex3f(w, -h, z);
        glVertex3f(w, h, z);
        glVertex3f(-w, h, z);
        glEnd();
    }
};
} // namespace

TEST(LXOpenGLTest, OnlyARendererThatDrawsWithDepthHasItsLayersSortedByDepth)
{
    // Render calls one after another on the thread's kept context: the depth buffer comes
    // and goes with the renderer's wish, and follows the frame's size while it is off.
    struct Call {
        int width, height;
        bool depth;
    };
    // The order matters. The size changes to 10 x 4 while depth is off, so the third call needs a
    // depth buffer of the new size and not the first call's; the fourth and fifth do the same on
    // the way back. The last repeats its predecessor to cover an unchanged depth buffer.
    const Call calls[] = {{8, 6, true}, {10, 4, false}, {10, 4, true}, {8, 6, false}, {8, 6, true}, {8, 6, true}};
    for (int format : {tplugin::kBufferRGBA8, tplugin::kBufferRGBA16}) {
        for (const Call& call : calls) {
            SCOPED_TRACE(::testing::Message() << "format " << format << ", " << call.width << "x" << call.height
                                              << (call.depth ? " with" : " without") << " depth");
            // Made anew for each call, so that the empty log at the end speaks for this call
            // alone.
            lxtest::ScopedFakeService service;
            LXOpenGL gl;
            gl.init(call.width, call.height, format);
            NearThenFarRenderer renderer;
            renderer.setSize(call.width, call.height);
            renderer.setUseDepthBuffer(call.depth);
            ASSERT_TRUE(gl.drawAndReadBack(&renderer));
            const bool sixteen = format == tplugin::kBufferRGBA16;
            const unsigned full = sixteen ? 0xFFFFu : 0xFFu;
            // Blue, green, red and alpha of each read-back pixel.
            const unsigned expected[4] = {0u, call.depth ? 0u : full, call.depth ? full : 0u, full};
            const unsigned char* bytes = gl.readBackBuffer();
            for (int i = 0; i < call.width * call.height; ++i)
                for (int c = 0; c < 4; ++c) {
                    // For 8-bit formats the channel is this byte. For 16-bit ones the value is
                    // replaced below by the sample at twice the channel offset: channel 2 of pixel
                    // 3 starts at 3 * 8 + 4 = 28.
                    unsigned value = bytes[i * gl.bytesPerPixel() + c];
                    if (sixteen) {
                        uint16_t sample = 0;
                        std::memcpy(&sample, bytes + i * gl.bytesPerPixel() + 2 * c, 2);
                        value = sample;
                    }
                    ASSERT_EQ(value, expected[c]) << "pixel " << i << ", channel " << c;
                }
            EXPECT_TRUE(service->info().empty());
        }
    }
}

// One function names both EGL and OpenGL codes, as their values do not overlap. EGL's success code
// is 0x3000, so 0 has no name, and neither has 0x300F, the value just after the last EGL code
// listed.
TEST(GLFailureTest, ErrorCodesHaveTheirSymbolicNames)
{
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {
        {0x3000, "EGL_SUCCESS"},
        {0x3001, "EGL_NOT_INITIALIZED"},
        {0x3002, "EGL_BAD_ACCESS"},
        {0x3005, "EGL_BAD_CONFIG"},
        {0x3009, "EGL_BAD_MATCH"},
        {0x300C, "EGL_BAD_PARAMETER"},
        {0x300E, "EGL_CONTEXT_LOST"},
        {0x0501, "GL_INVALID_VALUE"},
        {0x0505, "GL_OUT_OF_MEMORY"},
        {0x0506, "GL_INVALID_FRAMEBUFFER_OPERATION"},
        {0x8CDD, "GL_FRAMEBUFFER_UNSUPPORTED"},
        {0x8CD6, "GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT"},
        {0x300F, "unknown"},
        {0, "unknown"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(lxgl::errorCodeName(c.code), c.name) << "code 0x" << std::hex << c.code;
}

TEST(ShaderLogTest, LogRuleByLength)
{
    lxtest::ScopedFakeService service;
    // The length counts the terminator, so 1 is an empty log and 0 is no log at all; the two
    // results differ so that the caller can tell them apart.
    EXPECT_EQ(allplugins::writeShaderLog(1, ""), 0);       // only the terminator: nothing
    EXPECT_EQ(allplugins::writeShaderLog(0, nullptr), -1); // no log: the caller writes the source
    EXPECT_TRUE(service->info().empty());
    // Five characters and the terminator make 6, the number in the heading, while the result is
    // the 5 characters. The line break at the end adds no empty third line.
    EXPECT_EQ(allplugins::writeShaderLog(6, "oops\n"), 5);
    const auto lines = lxtest::untagged(service->info());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], L"-------- shader Log ----------6");
    EXPECT_EQ(lines[1], L"LX_Shader_Log line-> oops");
}

TEST(ShaderLogTest, CleanShadersWriteNothing)
{
    lxtest::ScopedFakeService service;
    LXOpenGL gl;
    ShaderList list = shaders(kPassVertex, kInvertFragment);
    gl.init(4, 4, 256, &list);
    // Checked before the log, because shaders that were never compiled for want of entry points
    // could not write a compile log either.
    EXPECT_TRUE(gl.entryPointsLoaded());
    EXPECT_TRUE(service->info().empty());
}

TEST(ShaderLogTest, BrokenShaderWritesItsLogItsSourceAndTheLinkLog)
{
    lxtest::ScopedFakeService service;
    const char* broken = "void main() {\n  gl_FragColor = vec4(1.0)\n}\n";
    LXOpenGL gl;
    ShaderList list = shaders(kPassVertex, broken);
    gl.init(4, 4, 256, &list);
    const auto lines = lxtest::untagged(service->info());
    // Guards the indexes up to 6 used below. It is a lower bound because the length of the link
    // log is up to the driver; the fixed places further down count on a shader log of one line.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0].rfind(L"-------- shader Log ----------", 0), 0u);
    EXPECT_EQ(lines[1].rfind(L"LX_Shader_Log line-> ", 0), 0u);
    EXPECT_NE(lines[1].find(L"error"), std::wstring::npos);
    EXPECT_EQ(lines[2], L"---source----");
    EXPECT_EQ(lines[3], L"void main() {");
    EXPECT_EQ(lines[4], L"  gl_FragColor = vec4(1.0)");
    EXPECT_EQ(lines[5], L"}");
    // The program could not link: its log follows in the same form.
    EXPECT_EQ(lines[6].rfind(L"-------- program Log ----------", 0), 0u);
    EXPECT_TRUE(lxtest::hasLineStartingWith(service->info(), L"LX_Program_Log line-> "));
}

TEST(ShaderLogTest, ShaderWithAWarningWritesLogAndSourceButLinks)
{
    lxtest::ScopedFakeService service;
    // The driver keeps compiled shaders in a disk cache and has no log for a shader it did
    // not compile again: a text of this run only keeps the compile (and its warning) real.
    const std::string stamp = "// run " + std::to_string(::getpid()) + "." +
                              std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    // Asking for an unknown extension with "enable" earns a warning in GLSL, where "require" would
    // be an error. The string is declared before the surface and the list, so the text behind
    // c_str() outlives both.
    const std::string warning = "#extension GL_LX_no_such_extension : enable\n" + stamp +
                                "\nvoid main() { gl_FragColor = vec4(1.0); }\n";
    LXOpenGL gl;
    ShaderList list = shaders(kPassVertex, warning.c_str());
    gl.init(4, 4, 256, &list);
    const auto lines = lxtest::untagged(service->info());
    // Exactly six: heading, warning, source marker and three source lines. A failed link would add
    // a program log after them.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].rfind(L"-------- shader Log ----------", 0), 0u);
    EXPECT_NE(lines[1].find(L"warning"), std::wstring::npos);
    EXPECT_EQ(lines[2], L"---source----");
    EXPECT_EQ(lines[3], L"#extension GL_LX_no_such_extension : enable");
    EXPECT_EQ(lines[4], std::wstring(stamp.begin(), stamp.end()));
    EXPECT_EQ(lines[5], L"void main() { gl_FragColor = vec4(1.0); }");
}

namespace {
// Each colour channel shows one uniform: gain in red, mode in green, tint in blue. A mode of 2
// gives 2 / 4 = 0.5, or 127.5 on the 8-bit scale, hence the tolerance of 1 around 128 in the test.
const char* const kUniformFragment = "uniform float gain;\n"
                                     "uniform int mode;\n"
                                     "uniform vec4 tint;\n"
                                     "void main() { gl_FragColor = vec4(gain, float(mode) / 4.0, tint.b, 1.0); }\n";

class UniformRenderer : public lxtest::HalfFillRenderer {
public:
    bool setKnown = true;
    void doOpenglDrawing() override
    {
        // The unknown names are set on every draw, in all three types, so that one that disturbed
        // a known uniform would show in the first frame.
        setUniformFloat("no_such_uniform", 1.0f);
        setUniformInt("no_such_int", 3);
        setUniformVec4("no_such_vec", 1.0f, 1.0f, 1.0f, 1.0f);
        if (setKnown) {
            setUniformFloat("gain", 1.0f);
            setUniformInt("mode", 2);
            setUniformVec4("tint", 0.0f, 0.0f, 1.0f, 0.0f);
        }
        // Asked before the base class draws, so that an error found here comes from the uniform
        // calls and not from the drawing.
        noErrorAfterUniforms = allplugins::checkGlError();
        HalfFillRenderer::doOpenglDrawing();
    }
    bool noErrorAfterUniforms = false;
};
} // namespace

TEST(UniformTest, KnownNamesAreSetAndUnknownNamesChangeNothing)
{
    lxtest::ScopedFakeService service;
    LXOpenGL gl;
    ShaderList list = shaders(kPassVertex, kUniformFragment);
    gl.init(4, 2, 256, &list);
    UniformRenderer renderer;
    renderer.setContext(&gl);
    renderer.setSize(4, 2);
    // The frame without known uniforms has to come first: uniforms start at 0 when a program is
    // linked and keep their values in it between draws, so after the other frame the zeros could
    // no longer be seen.
    renderer.setKnown = false;
    ASSERT_TRUE(gl.drawAndReadBack(&renderer));
    EXPECT_TRUE(renderer.noErrorAfterUniforms);
    // Kept for both frames. The second draw on the same surface reads back into the same memory,
    // so the later checks see new values through this pointer.
    const unsigned char* top = gl.readBackBuffer();
    EXPECT_EQ(top[0], 0); // blue from tint.b: still 0
    EXPECT_EQ(top[1], 0); // green from mode: still 0
    EXPECT_EQ(top[2], 0); // red from gain: still 0

    renderer.setKnown = true;
    ASSERT_TRUE(gl.drawAndReadBack(&renderer));
    EXPECT_TRUE(renderer.noErrorAfterUniforms);
    EXPECT_EQ(top[0], 255);
    EXPECT_NEAR(top[1], 128, 1);
    EXPECT_EQ(top[2], 255);
    EXPECT_TRUE(service->info().empty());
}

namespace {
bool failingLoader() { return false; }

// The loader is a process-wide setting, so the scope takes its own out again at the end; otherwise
// later tests would get no entry points either.
struct FailingEntryPoints {
    FailingEntryPoints() { lxgl::setEntryPointLoader(failingLoader); }
    ~FailingEntryPoints() { lxgl::setEntryPointLoader(nullptr); }
};
} // namespace

TEST(EntryPointsTest, WithoutEntryPointsTheFrameIsDrawnUnfiltered)
{
    lxtest::ScopedFakeService service;
    // Must be in place before the draw is constructed, since init runs in its constructor.
    FailingEntryPoints failing;
    TestPicture picture(3, 2, 4);
    // The shaders that are asked for would invert the picture, so pixels equal to the source prove
    // that the frame was drawn without them.
    ShaderList list = shaders(kPassVertex, kInvertFragment);
    SlotZeroDraw draw(picture, 256, 3, 2, &list);
    ASSERT_TRUE(draw.ok);
    EXPECT_EQ(countLines(service->info(), L"glewInit failed"), 1);
    EXPECT_FALSE(draw.gl.entryPointsLoaded());
    EXPECT_EQ(draw.gl.getProgram(), 0u);
    draw.renderer.setUniformFloat("anything", 1.0f); // does nothing, and safely
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(std::memcmp(draw.pixel(x, y), picture.row(y) + x * 4, 4), 0);
}

TEST(EntryPointsTest, GlewAnswersThatCountAsSuccess)
{
    EXPECT_TRUE(lxgl::glewAnswerIsUsable(GLEW_OK, true));
    // GLEW's missing-GLX-display answer can come up on EGL, where there is no GLX display to find.
    // It counts as success only when the second argument is true; the other errors below are
    // refused even then.
    EXPECT_TRUE(lxgl::glewAnswerIsUsable(GLEW_ERROR_NO_GLX_DISPLAY, true));
    EXPECT_FALSE(lxgl::glewAnswerIsUsable(GLEW_ERROR_NO_GLX_DISPLAY, false));
    EXPECT_FALSE(lxgl::glewAnswerIsUsable(GLEW_ERROR_NO_GL_VERSION, true));
    EXPECT_FALSE(lxgl::glewAnswerIsUsable(GLEW_ERROR_GL_VERSION_10_ONLY, true));
}

TEST(GLErrorTest, EachErrorCodeHasItsLine)
{
    lxtest::ScopedFakeService service;
    struct Case {
        unsigned code;
        const wchar_t* line;
    };
    // The last entry, 1286, is 0x0506: a code without a name of its own here, so its line gives
    // the number in decimal.
    const Case cases[] = {
        {GL_INVALID_ENUM, L"GLError GL_INVALID_ENUM"},
        {GL_INVALID_VALUE, L"GLError GL_INVALID_VALUE"},
        {GL_INVALID_OPERATION, L"GLError GL_INVALID_OPERATION"},
        {GL_STACK_OVERFLOW, L"GLError GL_STACK_OVERFLOW"},
        {GL_STACK_UNDERFLOW, L"GLError GL_STACK_UNDERFLOW"},
        {GL_OUT_OF_MEMORY, L"GLError GL_OUT_OF_MEMORY"},
        {1286, L"GLError unkown error 1286"},
    };
    EXPECT_TRUE(allplugins::reportGlError(GL_NO_ERROR));
    EXPECT_TRUE(service->info().empty());
    for (const Case& c : cases) {
        // Without this, lines of earlier cases would stay in the list and the comparison with a
        // single line would fail from the second case on.
        service->clear();
        EXPECT_FALSE(allplugins::reportGlError(c.code));
        EXPECT_EQ(lxtest::untagged(service->info()), std::vector<std::wstring>{c.line});
    }

    // A real pending error is read once.
    service->clear();
    // The surface makes a context current, which glEnable and the error query both need. 0x7FFF is
    // not a capability OpenGL knows, so enabling it leaves GL_INVALID_ENUM pending; the first
    // check takes the error away and the second finds none.
    LXOpenGL gl;
    gl.init(2, 2, 256);
    glEnable(0x7FFF);
    EXPECT_FALSE(allplugins::checkGlError());
    EXPECT_TRUE(allplugins::checkGlError());
    EXPECT_EQ(lxtest::untagged(service->info()), std::vector<std::wstring>{L"GLError GL_INVALID_ENUM"});
}
