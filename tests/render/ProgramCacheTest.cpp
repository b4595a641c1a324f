// Linked programs kept with the render thread's context: the same shader texts give the
// same program in the next call, handed over with its uniforms as linking left them.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "FakeService.h"
#include "KeptContextSupport.h"
#include "LogLines.h"
#include "lxgl/ContextLease.h"
#include "lxgl/EntryPoints.h"
#include "lxgl/ProgramCache.h"
#include "opengl/LXOpenGL.h"
#include "opengl/ShaderSource.h"
#include "tplugin/BufferFormat.h"

using allplugins::LXOpenGL;
using allplugins::ShaderList;
using allplugins::ShaderSource;
using lxgl::ContextLease;
using lxgl::ProgramCache;
using lxtest::onNewThread;

namespace {
// Both shader texts ask for the compatibility profile, which ftransform(), texture2D() and
// gl_FragColor need in version 400.
const char* const kVertex = "#version 400 compatibility\n"
                            "void main() { gl_Position = ftransform(); }\n";

// Uniforms of every kind the cache keeps, most with values given in the text.
const char* const kFragment = "#version 400 compatibility\n"
                              "uniform float gain = 0.5;\n"
                              "uniform int mode;\n"
                              "uniform uint count = 7u;\n"
                              "uniform vec4 tint = vec4(0.125, 0.25, 0.375, 0.625);\n"
                              "uniform mat2 turn = mat2(1.0, 2.0, 3.0, 4.0);\n"
                              "uniform float weights[3] = float[3](0.25, 0.5, 0.75);\n"
                              "uniform dvec2 wide = dvec2(1.5, 2.5);\n"
                              "uniform sampler2D tex;\n"
                              "void main() {\n"
                              "  vec4 t = texture2D(tex, vec2(0.5));\n"
                              "  float s = gain + float(mode) + float(count) + turn[1][0] + weights[0] + weights[1]\n"
                              "            + weights[2] + float(wide.x + wide.y);\n"
                              "  gl_FragColor = t * tint * s;\n"
                              "}\n";

// Compiles both texts, links them and leaves the program current. Compile results are not looked
// at here: a shader that failed to compile makes linking fail, and the caller checks the link
// status before going on.
GLuint linkProgram()
{
    const GLuint program = glCreateProgram();
    for (auto [kind, text] : {std::pair{GL_VERTEX_SHADER, kVertex}, std::pair{GL_FRAGMENT_SHADER, kFragment}}) {
        const GLuint shader = glCreateShader(kind);
        // With no length array given, each text is read up to its terminating zero.
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    // The glUniform calls in the test write to the current program, so it must be made current
    // before they run.
    glUseProgram(program);
    return program;
}

float uniformFloat(GLuint program, const char* name, int component = 0)
{
    // OpenGL writes the whole uniform, not just the component wanted, so the buffer has room for
    // the largest float type, a 4 by 4 matrix. An array name with an index yields that one
    // element.
    GLfloat values[16] = {};
    glGetUniformfv(program, glGetUniformLocation(program, name), values);
    return values[component];
}

int uniformInt(GLuint program, const char* name)
{
    // A failed query leaves -1, which cannot be mistaken for the 0 expected of \"mode\" and
    // \"tex\".
    GLint value = -1;
    glGetUniformiv(program, glGetUniformLocation(program, name), &value);
    return value;
}

unsigned uniformUnsigned(GLuint program, const char* name)
{
    GLuint value = 0;
    glGetUniformuiv(program, glGetUniformLocation(program, name), &value);
    return value;
}

double uniformDouble(GLuint program, const char* name, int component)
{
    // Two values are enough for a dvec2 but for nothing larger, and component must be 0 or 1.
    GLdouble values[2] = {};
    glGetUniformdv(program, glGetUniformLocation(program, name), values);
    return values[component];
}

ShaderList shaderList(const char* vertex, const char* fragment)
{
    ShaderList list;
    // The last argument is the shader kind: 0 for a vertex shader, any other value for a fragment
    // shader. The list owns both sources.
    list.push_back(std::make_unique<ShaderSource>(L"my_vertex_shader", vertex, 0));
    list.push_back(std::make_unique<ShaderSource>(L"my_fragment_shader", fragment, 1));
    return list;
}
} // namespace

TEST(ProgramCacheTest, AKeptProgramComesBackWithTheUniformsLinkingGaveIt)
{
    // The cache belongs to the thread's kept context, so a new thread starts with an empty one.
    // The first lookup below relies on that when it expects 0.
    onNewThread([] {
        const std::string key = ProgramCache::keyOf({{0, kVertex}, {1, kFragment}});
        GLuint program = 0;
        {
            // The inner scope ends the first lease, so the second acquire() stands for the next
            // call on the same thread. The cache has to outlive the lease.
            ContextLease lease = ContextLease::acquire();
            ASSERT_TRUE(lease.ok());
            // Loading needs a current context, so it follows acquire(), and it must come before
            // the first shader call.
            ASSERT_TRUE(lxgl::loadEntryPoints());
            EXPECT_EQ(lease.programs()->use(key), 0u);
            program = linkProgram();
            GLint linked = GL_FALSE;
            glGetProgramiv(program, GL_LINK_STATUS, &linked);
            ASSERT_EQ(linked, GL_TRUE);
            // Kept while every uniform still has its value from linking. The changes come
            // afterwards, so that the next use() has something to undo.
            lease.programs()->keep(key, program);
            // The call sets every uniform to something else.
            glUniform1f(glGetUniformLocation(program, "gain"), 9.0f);
            glUniform1i(glGetUniformLocation(program, "mode"), 3);
            glUniform1ui(glGetUniformLocation(program, "count"), 99u);
            glUniform4f(glGetUniformLocation(program, "tint"), 1.0f, 1.0f, 1.0f, 1.0f);
            // Without transposing, the four numbers fill the matrix column by column: 5 and 6 form
            // the first column.
            const GLfloat other[4] = {5.0f, 6.0f, 7.0f, 8.0f};
            glUniformMatrix2fv(glGetUniformLocation(program, "turn"), 1, GL_FALSE, other);
            // Only the middle element changes. The checks of elements 0 and 2 show that restoring
            // it leaves its neighbours right.
            glUniform1f(glGetUniformLocation(program, "weights[1]"), 4.0f);
            glUniform2d(glGetUniformLocation(program, "wide"), 8.0, 9.0);
            glUniform1i(glGetUniformLocation(program, "tex"), 5);
        }
        ContextLease lease = ContextLease::acquire();
        ASSERT_TRUE(lease.ok());
        // Getting the same name back shows that the program was found. use() also has to make it
        // current, which the next query confirms.
        EXPECT_EQ(lease.programs()->use(key), program);
        GLint current = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &current);
        EXPECT_EQ(static_cast<GLuint>(current), program);
        // The values written in the shader text, and 0 where it gives none.
        EXPECT_EQ(uniformFloat(program, "gain"), 0.5f);
        EXPECT_EQ(uniformInt(program, "mode"), 0);
        EXPECT_EQ(uniformUnsigned(program, "count"), 7u);
        EXPECT_EQ(uniformFloat(program, "tint", 0), 0.125f);
        EXPECT_EQ(uniformFloat(program, "tint", 3), 0.625f);
        // Entries read back in column order, so mat2(1.0, 2.0, 3.0, 4.0) gives i + 1 at index i.
        // Index 2 is turn[1][0], which is 3.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(uniformFloat(program, "turn", i), static_cast<float>(i + 1)) << "matrix entry " << i;
        EXPECT_EQ(uniformFloat(program, "weights[0]"), 0.25f);
        EXPECT_EQ(uniformFloat(program, "weights[1]"), 0.5f);
        EXPECT_EQ(uniformFloat(program, "weights[2]"), 0.75f);
        EXPECT_EQ(uniformDouble(program, "wide", 0), 1.5);
        EXPECT_EQ(uniformDouble(program, "wide", 1), 2.5);
        EXPECT_EQ(uniformInt(program, "tex"), 0);
        // OpenGL holds an error until it is read, so this one check covers the calls before it,
        // including those made inside the cache.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    });
}

TEST(ProgramCacheTest, TheSurfaceLinksOnceAndLogsOnceForTheSameTexts)
{
    lxtest::ScopedFakeService service;
    // A text of its own in this run: the driver's disk cache has no log for a shader it
    // did not compile again.
    const std::string warning = "#extension GL_LX_no_such_extension : enable\n// run " + std::to_string(::getpid()) +
                                "." + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) +
                                "\nvoid main() { gl_FragColor = vec4(1.0); }\n";
    onNewThread([&] {
        ShaderList list = shaderList(kVertex, warning.c_str());
        unsigned first = 0;
        {
            // Each LXOpenGL in its own block stands for one call. Its end gives the context back,
            // and the next one on this thread finds the kept program.
            LXOpenGL gl;
            gl.init(4, 2, tplugin::kBufferRGBA8, &list);
            first = gl.getProgram();
        }
        // Counted after the first surface is gone, so lines written while it closes are included
        // and cannot be blamed on the second call.
        const size_t linesOfFirstCall = service->info().size();
        // Without this check the comparison of line counts could pass simply because nothing was
        // ever logged.
        EXPECT_TRUE(lxtest::hasLineStartingWith(service->info(), L"-------- shader Log ----------"));
        {
            LXOpenGL gl;
            gl.init(4, 2, tplugin::kBufferRGBA8, &list);
            EXPECT_EQ(gl.getProgram(), first);
        }
        // An equal program name alone might be a freed number given out again. The unchanged line
        // count adds that the shader was not compiled a second time.
        EXPECT_EQ(service->info().size(), linesOfFirstCall);

        ShaderList other = shaderList(kVertex, "void main() { gl_FragColor = vec4(0.5); }\n");
        LXOpenGL gl;
        gl.init(4, 2, tplugin::kBufferRGBA8, &other);
        // Checked first because 0, meaning no program, would also differ from the first name.
        EXPECT_NE(gl.getProgram(), 0u);
        EXPECT_NE(gl.getProgram(), first);
    });
}

TEST(ProgramCacheTest, BeyondItsCapacityTheProgramUsedLongestAgoGoes)
{
    onNewThread([] {
        ContextLease lease = ContextLease::acquire();
        ASSERT_TRUE(lease.ok());
        ASSERT_TRUE(lxgl::loadEntryPoints());
        ProgramCache& programs = *lease.programs();
        // The cache treats the texts only as part of a key, so made-up ones will do and nothing
        // has to compile.
        const auto keyOf = [](size_t i) { return ProgramCache::keyOf({{1, "text " + std::to_string(i)}}); };
        // Fills the cache exactly to its capacity, so nothing is dropped yet and entry 0 is the
        // oldest.
        for (size_t i = 0; i < ProgramCache::kCapacity; ++i)
            programs.keep(keyOf(i), glCreateProgram());
        EXPECT_NE(programs.use(keyOf(0)), 0u); // now the latest used
        const GLuint second = programs.use(keyOf(1));
        programs.use(keyOf(0));
        // The lookups changed the order of use from 0, 1, 2, ... to 2, ..., 1, 0. One program too
        // many therefore pushes out entry 2, although entries 0 and 1 were kept before it.
        programs.keep(keyOf(ProgramCache::kCapacity), glCreateProgram());
        EXPECT_EQ(programs.size(), ProgramCache::kCapacity);
        EXPECT_EQ(programs.use(keyOf(2)), 0u); // the one used longest ago
        EXPECT_NE(programs.use(keyOf(1)), 0u);
        // Asks OpenGL itself, so the program must still exist there and not merely be listed in
        // the cache.
        EXPECT_TRUE(glIsProgram(second));
        EXPECT_NE(programs.use(keyOf(ProgramCache::kCapacity)), 0u);
    });
}

TEST(ProgramCacheTest, KeysTellTextsKindsAndOrderApart)
{
    // Building a key needs no context, so this test runs without a lease or a thread of its own.
    const std::string key = ProgramCache::keyOf({{0, "ab"}, {1, "c"}});
    EXPECT_EQ(ProgramCache::keyOf({{0, "ab"}, {1, "c"}}), key);
    EXPECT_EQ(ProgramCache::keyOf({{0, "ab"}, {2, "c"}}), key); // every non-zero kind is a fragment shader
    // Each variant changes one thing: where the first text ends, the first kind, the order, the
    // number of shaders. \"ab\" with \"c\" and \"a\" with \"bc\" join to the same letters, so the
    // key must also mark where a text ends.
    for (const std::string& other :
         {ProgramCache::keyOf({{0, "a"}, {1, "bc"}}), ProgramCache::keyOf({{1, "ab"}, {1, "c"}}),
          ProgramCache::keyOf({{1, "c"}, {0, "ab"}}), ProgramCache::keyOf({{0, "ab"}})})
        EXPECT_NE(other, key);
}
