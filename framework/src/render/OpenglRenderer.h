#pragma once
// The base of every effect's renderer. A renderer is made by the effect for
// one render call; the frame pipeline hands it the frame's parameters, numbers, size,
// pitch and shared data, and calls its OpenGL pass (doOpenglDrawing, inside the off-screen
// surface) when use-GL is set and its 2-D pass (render2D, on the output frame) when use-2D
// is set. The base draws nothing; it supplies the texture, uniform and coordinate helpers.
//
// A renderer that draws nothing with OpenGL leaves doOpenglDrawing out (even with use-GL
// on, as the effect's flags may ask): its render call then makes no OpenGL context, and the
// frame is what the empty pass would give. An override, even an empty one, is taken as a
// drawing, and the call makes and uses a context for it (RendererHolder).
#include "torvane/cPtr.h"
#include "tplugin/iParameterSet.h"

namespace lx2d {
class Graphics;
struct PointF;
struct RectF;
} // namespace lx2d

namespace allplugins {
using torvane::cPtr;

class LXBasePluginRender;
class LXOpenGL;
class LXSharedData;

class OpenglRenderer {
public:
    OpenglRenderer() = default;
    virtual ~OpenglRenderer();
    OpenglRenderer(const OpenglRenderer&) = delete;
    OpenglRenderer& operator=(const OpenglRenderer&) = delete;

    virtual void setContext(LXOpenGL* context);
    virtual void setOwner(LXBasePluginRender* owner);
    virtual void doOpenglDrawing();
    virtual void render2D(lx2d::Graphics* graphics);
    virtual void setSize(int width, int height);
    virtual void setPitch(int pitch);
    virtual void setFrame(int frame, int lastFrame);
    virtual void setParameters(cPtr<tplugin::iParameterSet> parameters);
    virtual void setSharedData(LXSharedData* sharedData);

    // Textures of the surface (slots 0 to 9). addClipTexture's flag has no effect: index 0
    // uploads the output frame, index n the current frame of the n-th named clip.
    bool addClipTexture(bool flag, int texIndex);
    bool enableTexture(int texIndex);
    void disableTexture();
    // Wrap modes of the bound texture. Clamping repeats the edge texels.
    void setTextureWrapRepeat();
    void setTextureWrapClamp();
    // Samples the bound texture at the texel under the coordinate instead of blending its
    // neighbours; a drawing that reads every texel at its centre sees the same samples.
    void setTextureFilterNearest();
    void texCoord2d(float u, float v);
    void colour4f(float red, float green, float blue, float alpha);

    // Uniforms of the surface's program by name. An undeclared name changes nothing; without
    // a program or the GL 2.0 entry points nothing happens.
    void setUniformFloat(const char* name, float value);
    void setUniformInt(const char* name, int value);
    void setUniformVec4(const char* name, float v0, float v1, float v2, float v3);

    // Frame coordinates to drawing coordinates (divided by the aspect scale factors).
    float toDrawX(float x) const { return x / m_ScaleX; }
    float toDrawY(float y) const { return y / m_ScaleY; }
    lx2d::PointF toDrawPoint(const lx2d::PointF& point) const;
    lx2d::RectF toDrawRect(const lx2d::RectF& rect) const;
    // First / second of the main input's aspect pair; 1 when the input gives none or its
    // second value is 0 or below.
    float getInputAspect();
    // On non-square pixels, scales the 2-D drawing so that a layout made for a frame of the
    // reference height fills the frame and keeps its proportions.
    void applyAspectScale(lx2d::Graphics* graphics, float referenceHeight);

    bool isWireframe() const { return m_Wireframe; }
    bool usesGL() const { return m_UseGL; }
    bool uses2D() const { return m_Use2D; }
    // Whether the OpenGL pass draws with a depth and stencil buffer (on unless turned off).
    // A drawing whose layers never overlap may go without: the depth test it enables then
    // passes every fragment, as it would against the cleared buffer, at less cost.
    bool usesDepthBuffer() const { return m_UseDepthBuffer; }
    void setUseGL(bool on) { m_UseGL = on; }
    void setUse2D(bool on) { m_Use2D = on; }
    void setUseDepthBuffer(bool on) { m_UseDepthBuffer = on; }
    void setWireframe(bool on) { m_Wireframe = on; }

    float getScaleX() const { return m_ScaleX; }
    float getScaleY() const { return m_ScaleY; }
    float getWidth() const { return m_Width; }
    float getHeight() const { return m_Height; }
    float getPitch() const { return m_Pitch; }
    int getFrame() const { return m_Frame; }
    int getLastFrame() const { return m_LastFrame; }
    const cPtr<tplugin::iParameterSet>& getParameters() const { return m_Parameters; }
    LXOpenGL* getContext() const { return m_Context; }
    LXBasePluginRender* getOwner() const { return m_Owner; }
    LXSharedData* getSharedData() const { return m_SharedData; }

protected:
    bool getAspectPair(int& first, int& second);

    float m_ScaleX = 1.0f;
    float m_ScaleY = 1.0f;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    float m_Pitch = 0.0f;
    int m_Frame = 0;
    int m_LastFrame = 0;
    bool m_UseGL = true;
    bool m_Use2D = false;
    bool m_UseDepthBuffer = true;
    bool m_Wireframe = false;
    cPtr<tplugin::iParameterSet> m_Parameters;
    LXOpenGL* m_Context = nullptr;
    LXBasePluginRender* m_Owner = nullptr;
    LXSharedData* m_SharedData = nullptr;
};

} // namespace allplugins
