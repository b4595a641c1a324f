// Texture storage kept with the render thread's context: an upload of the size and format
// an earlier call used takes that texture back, as a new texture with only its pixels
// replaced; a slot the call does not upload starts empty, as in a new context.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "GLTestRenderers.h"
#include "KeptContextSupport.h"
#include "lxgl/ContextLease.h"
#include "lxgl/EntryPoints.h"
#include "lxgl/TextureStore.h"
#include "opengl/LXOpenGL.h"
#include "opengl/TextureSlot.h"
#include "tplugin/BufferFormat.h"

using allplugins::LXOpenGL;
using allplugins::TextureSlot;
using lxgl::ContextLease;
using lxgl::TextureStore;
using lxtest::FreshContexts;
using lxtest::onNewThread;
using lxtest::TestPicture;

namespace {
// Reads from whichever texture is bound to GL_TEXTURE_2D, so the caller must have the right one
// bound.
int parameter(GLenum name)
{
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

float floatParameter(GLenum name)
{
    GLfloat value = 0.0f;
    glGetTexParameterfv(GL_TEXTURE_2D, name, &value);
    return value;
}

// Every parameter a call could set on its texture, away from its value in a new texture.
void changeEveryParameter()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_R, GL_MIRRORED_REPEAT);
    const GLfloat border[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, 2.0f);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, 3.0f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, 1.5f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_GREATER);
    // Swaps red and blue and fixes alpha at one, so a swizzle left behind would visibly change the
    // next picture.
    const GLint swizzle[4] = {GL_BLUE, GL_GREEN, GL_RED, GL_ONE};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_PRIORITY, 0.25f);
}

// The values of a new texture (those the upload sets itself are left to it).
void expectParametersOfANewTexture()
{
    EXPECT_EQ(parameter(GL_TEXTURE_WRAP_R), GL_REPEAT);
    // Filled with -1 beforehand, so a query that writes nothing cannot pass for the expected
    // zeros.
    GLfloat border[4] = {-1, -1, -1, -1};
    glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    EXPECT_EQ(std::vector<float>(border, border + 4), std::vector<float>({0, 0, 0, 0}));
    // A new texture's level-of-detail range is -1000 to 1000. The limits of 2 and 3 set earlier
    // would restrict sampling in a later call if they stayed.
    EXPECT_EQ(floatParameter(GL_TEXTURE_MIN_LOD), -1000.0f);
    EXPECT_EQ(floatParameter(GL_TEXTURE_MAX_LOD), 1000.0f);
    EXPECT_EQ(parameter(GL_TEXTURE_BASE_LEVEL), 0);
    EXPECT_EQ(floatParameter(GL_TEXTURE_LOD_BIAS), 0.0f);
    EXPECT_EQ(parameter(GL_TEXTURE_COMPARE_MODE), GL_NONE);
    EXPECT_EQ(parameter(GL_TEXTURE_COMPARE_FUNC), GL_LEQUAL);
    GLint swizzle[4] = {0, 0, 0, 0};
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    EXPECT_EQ(std::vector<GLint>(swizzle, swizzle + 4), std::vector<GLint>({GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}));
    EXPECT_EQ(floatParameter(GL_TEXTURE_PRIORITY), 1.0f);
}
} // namespace

TEST(TextureStoreTest, AnUploadOfTheSameSizeAndFormatTakesTheKeptTextureAsANewOne)
{
    onNewThread([] {
        ContextLease lease = ContextLease::acquire();
        ASSERT_TRUE(lease.ok());
        // The store belongs to the thread's context, so the reference is used only while the lease
        // is held.
        TextureStore& store = *lease.textures();
        TestPicture first(6, 4, 4), second(6, 4, 4, 8);
        // One value everywhere, so any pixel left over from the first picture stands out in the
        // final comparison.
        std::memset(second.bytes.data(), 0x31, second.bytes.size());

        TextureSlot slot;
        // Ties the slot to the store: upload() looks there for a fitting texture, and
        // deleteTexture() hands the texture back to it.
        slot.generate(&store);
        slot.setSource(first.bytes.data(), 6, 4, first.pitch, tplugin::kBufferRGBA8);
        ASSERT_TRUE(slot.upload());
        const unsigned name = slot.name();
        // Changes the texture that is bound, so it depends on upload() leaving the slot's own
        // texture bound.
        changeEveryParameter();
        slot.deleteTexture();
        EXPECT_EQ(store.size(), 1u);

        TextureSlot next;
        next.generate(&store);
        next.setSource(second.bytes.data(), 6, 4, second.pitch, tplugin::kBufferRGBA8);
        ASSERT_TRUE(next.upload());
        // The same name proves the storage was reused; the checks that follow prove that nothing
        // but the storage came with it.
        EXPECT_EQ(next.name(), name);
        // Taking a texture removes it from the store, so two slots can never be given the same
        // one.
        EXPECT_EQ(store.size(), 0u);
        expectParametersOfANewTexture();
        EXPECT_EQ(parameter(GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE); // what the upload sets
        // 6 x 4 pixels of 4 bytes make 96 bytes. Each row is 24 bytes, a multiple of the default
        // row alignment of 4, so no padding is written.
        std::vector<unsigned char> pixels(6 * 4 * 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
        EXPECT_EQ(pixels, std::vector<unsigned char>(pixels.size(), 0x31));
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    });
}

TEST(TextureStoreTest, OnlyTexturesHoldingJustTheirUploadAreKept)
{
    onNewThread([] {
        ContextLease lease = ContextLease::acquire();
        ASSERT_TRUE(lease.ok());
        // glGenerateMipmap is one of the entry points that must be loaded before the cases run.
        ASSERT_TRUE(lxgl::loadEntryPoints());
        TextureStore& store = *lease.textures();
        TestPicture picture(8, 8, 4);
        struct Case {
            const char* what;
            std::function<void()> change;
            size_t kept;
        };
        const Case cases[] = {
            {"as uploaded", [] {}, 1},
            {"with mipmap levels", [] { glGenerateMipmap(GL_TEXTURE_2D); }, 0},
            {"given another size",
             [] { glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr); }, 0},
        };
        for (const Case& c : cases) {
            TextureSlot slot;
            slot.generate(&store);
            slot.setSource(picture.bytes.data(), 8, 8, picture.pitch, tplugin::kBufferRGBA8);
            ASSERT_TRUE(slot.upload());
            // Runs between upload and return, on the texture still bound, as drawing code might
            // do.
            c.change();
            // The slot knows its texture as 8 by 8 with a single level. Extra levels, or an image
            // of 4 by 4, no longer fit that description, and a later upload of 8 by 8 must not be
            // given such a texture.
            slot.deleteTexture();
            EXPECT_EQ(store.size(), c.kept) << c.what;
            // Besides checking the lookup, take() empties the store again, so the next case counts
            // from 0.
            EXPECT_EQ(store.take(8, 8, GL_RGBA) != 0, c.kept == 1) << c.what;
        }
    });
}

TEST(TextureStoreTest, BeyondItsCapacityTheTextureKeptLongestGoes)
{
    onNewThread([] {
        ContextLease lease = ContextLease::acquire();
        ASSERT_TRUE(lease.ok());
        TextureStore& store = *lease.textures();
        // One more than the store holds, so exactly one texture has to go.
        std::vector<GLuint> names(TextureStore::kCapacity + 1);
        glGenTextures(static_cast<GLsizei>(names.size()), names.data());
        for (size_t i = 0; i < names.size(); ++i) {
            glBindTexture(GL_TEXTURE_2D, names[i]);
            // Each its own width, to tell them apart.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(i + 1), 2, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                         nullptr);
            // The size given here is the key for take(), so it must match the image just made. The
            // store is then responsible for the texture, and the test deletes none of them.
            store.keep(names[i], static_cast<int>(i + 1), 2, GL_RGBA);
        }
        EXPECT_EQ(store.size(), TextureStore::kCapacity);
        // The texture pushed out is deleted in OpenGL too, not merely forgotten, so its memory is
        // released.
        EXPECT_FALSE(glIsTexture(names[0]));
        EXPECT_EQ(store.take(1, 2, GL_RGBA), 0u);
        // Width 2 belongs to names[1], the oldest one left, which shows that only a single texture
        // was dropped.
        EXPECT_EQ(store.take(2, 2, GL_RGBA), names[1]);
    });
}

TEST(TextureStoreTest, ASlotTheNextCallDoesNotUploadIsEmptyAsInANewContext)
{
    // The first call draws a picture from slot 0; the next enables slot 0 without uploading
    // anything and draws: it must not see the first call's picture.
    const auto twoCalls = [] {
        std::vector<unsigned char> second;
        onNewThread([&] {
            TestPicture picture(5, 3, 4);
            lxtest::FullFrameRenderer renderer;
            renderer.setSize(5, 3);
            {
                // The block ends the first call and returns its texture, so the second LXOpenGL on
                // this thread is the next call with the kept context.
                LXOpenGL gl;
                gl.init(5, 3, tplugin::kBufferRGBA8);
                gl.texture(0).setSource(picture.bytes.data(), 5, 3, picture.pitch, tplugin::kBufferRGBA8);
                renderer.setContext(&gl);
                ASSERT_TRUE(gl.drawAndReadBack(&renderer));
            }
            class EnableOnly : public lxtest::FullFrameRenderer {
            public:
                void doOpenglDrawing() override
                {
                    // No source was set for slot 0 in this call, so enabling it has to bind a
                    // texture without an image, even though a 5 by 3 picture was there a moment
                    // ago.
                    enableTexture(0);
                    // Filtering without mipmaps: a texture with an image would now show it.
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                    allplugins::LXRect rect;
                    rect.setSize(m_Width, m_Height);
                    rect.output(true);
                }
            } enableOnly;
            enableOnly.setSize(5, 3);
            LXOpenGL gl;
            gl.init(5, 3, tplugin::kBufferRGBA8);
            enableOnly.setContext(&gl);
            ASSERT_TRUE(gl.drawAndReadBack(&enableOnly));
            // The buffer belongs to gl, which ends with the thread's function, so its 5 x 3 x 4 =
            // 60 bytes are copied out.
            second.assign(gl.readBackBuffer(), gl.readBackBuffer() + 5 * 3 * 4);
        });
        return second;
    };
    const std::vector<unsigned char> kept = twoCalls();
    // Created only after the first pair of calls, so those ran with the kept context. It stays in
    // force until the test ends and covers the second pair.
    FreshContexts freshContexts;
    const std::vector<unsigned char> fresh = twoCalls();
    // Comparing with a new context avoids assuming which colour a driver gives for a texture
    // without an image.
    EXPECT_EQ(kept, fresh);
}
