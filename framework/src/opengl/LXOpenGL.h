#pragma once
// The off-screen OpenGL surface on which a renderer draws one frame: the render thread's
// context with a framebuffer of the frame's size, ten texture slots (0: the output frame,
// 1 to 9: extra clip inputs), a read-back buffer and, when the render object registered
// shaders, the linked GLSL program. Made for one render call and used only on the thread
// that runs it. The context, its framebuffer, its programs, its texture storage and its
// read-back memory outlive the call: the surface acquires them from the thread (in the
// state of a new context) and releases them back; the texture names are the call's own.
#include <memory>

#include "lxgl/ContextLease.h"
#include "opengl/ShaderSource.h"
#include "opengl/TextureSlot.h"
#include "tplugin/BufferFormat.h"

namespace lx2d {
class Bitmap;
}

namespace allplugins {

class OpenglRenderer;

class LXOpenGL {
public:
    static constexpr int kTextureSlots = 10;

    LXOpenGL() = default;
    ~LXOpenGL();
    LXOpenGL(const LXOpenGL&) = delete;
    LXOpenGL& operator=(const LXOpenGL&) = delete;

    // Prepares the surface for frames of width x height in a buffer format. Nothing happens
    // when it is already prepared for exactly these. The first call acquires the thread's
    // context with a framebuffer of that size and format (and, given shaders, loads the GL
    // entry points and takes the program linked from them, in order, linking it when the
    // context has none yet); later calls keep context, framebuffer format and program and
    // only resize.
    void init(int width, int height, int format, const ShaderList* shaders = nullptr);
    // Frees the texture names and releases the context with its read-back buffer.
    void release();
    // The colour glClearColor gets when the surface acquires its context.
    void setClearColour(float red, float green, float blue, float alpha);

    // Makes the context current, sets the viewport and the drawing space (one unit a pixel
    // in the plane z = 0, origin at the centre, y up), clears and lets the renderer draw;
    // the framebuffer has depth and stencil unless the renderer draws without them.
    // False, with "Error wglMakeCurrent" followed by the call that failed and its error
    // code, when there is no context to draw in or it cannot be made current.
    bool beginFrame(OpenglRenderer* renderer);
    // beginFrame, then reads the picture into the read-back buffer (first row = bottom of
    // the drawing space, which is the picture's top row). False when the frame could not be
    // drawn or read: the buffer then holds nothing to show.
    bool drawAndReadBack(OpenglRenderer* renderer);
    // drawAndReadBack and a new bitmap over the read-back buffer (24-bit RGB for format 0,
    // 64-bit ARGB for 272, 32-bit ARGB otherwise), owned by the caller; null when the frame
    // could not be drawn or read, so that nothing is laid over the output.
    lx2d::Bitmap* renderBmp(OpenglRenderer* renderer);
    // beginFrame, then reads the viewport as 8-bit RGB into the caller's buffer of
    // width x height x 3 bytes.
    bool readPixelsRGB(OpenglRenderer* renderer, unsigned char* destination);

    TextureSlot& texture(int index) { return m_Textures[index]; }

    // The program linked from these shaders, in order, taken from the context's programs when
    // it linked them before (0 without a context or the GL 2.0 entry points). It becomes the
    // current program and the one uniforms are set in, as useProgram does.
    unsigned linkProgram(const ShaderList& shaders);
    // Makes a program of this context the current one and the one the renderer's uniforms
    // go to: a drawing of several passes switches between its programs with it.
    void useProgram(unsigned program);
    // Texture storage kept with the context from call to call; null without a context.
    lxgl::TextureStore* textureStore() { return m_Lease.textures(); }

    bool isInitialised() const { return m_Initialised; }
    int getWidth() const { return m_Width; }
    int getHeight() const { return m_Height; }
    int getFormat() const { return m_Format; }
    // Bytes a pixel of the read-back buffer: 3 for format 0, 8 for 272, 4 otherwise.
    int bytesPerPixel() const;
    const unsigned char* readBackBuffer() const { return m_ReadBack; }
    // The program made from the shaders (0 when none), and whether the GL 2.0 entry points
    // were loaded for this context.
    unsigned getProgram() const { return m_Program; }
    bool entryPointsLoaded() const { return m_EntryPointsLoaded; }
    // The context drawn in; null before the first init and after release.
    const lxgl::OffscreenContext* context() { return m_Lease.context(); }

private:
    void acquireContext();
    void initGL(const ShaderList& shaders);
    void reportUnusableContext();

    TextureSlot m_Textures[kTextureSlots];
    unsigned char* m_ReadBack = nullptr; // the context's read-back memory, for this call
    unsigned m_Program = 0;
    bool m_EntryPointsLoaded = false;
    lxgl::ContextLease m_Lease;
    bool m_ContextAcquired = false;
    int m_Width = 0;
    int m_Height = 0;
    float m_ClearColour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool m_Initialised = false;
    int m_Format = tplugin::kBufferRGBA8;
};

} // namespace allplugins
