#pragma once
// A picture of 32-bit float RGBA of the frame's size that a first drawing pass renders into,
// for a second pass to read as a texture: sums and values beyond 0..1 survive between the
// passes, which the frame's own 8- or 16-bit format would clip and round. While it exists,
// drawing goes to it; finish() turns drawing back to the framebuffer that was bound before.
// Its texture storage is taken from the context's kept textures and given back to them, so
// frames of one size allocate it once.
namespace lxgl {
class TextureStore;
}

namespace allplugins {

class FloatPassTarget {
public:
    // Makes the texture and binds a framebuffer over it for drawing (the context must be
    // current). ok() is false when the driver refuses either; drawing then stays where it
    // was.
    FloatPassTarget(int width, int height, lxgl::TextureStore* store);
    ~FloatPassTarget();
    FloatPassTarget(const FloatPassTarget&) = delete;
    FloatPassTarget& operator=(const FloatPassTarget&) = delete;

    bool ok() const { return m_Framebuffer != 0; }
    // Binds the framebuffer drawn in before this one again; the picture stays readable.
    void finish();
    // Binds the picture on a texture unit with linear filtering and edge clamping, the way
    // the frame's texture is read, and leaves unit 0 active.
    void bindAsTexture(int unit);

private:
    int m_Width;
    int m_Height;
    lxgl::TextureStore* m_Store;
    unsigned m_Texture = 0;
    unsigned m_Framebuffer = 0;
    int m_PreviousFramebuffer = 0;
    bool m_Drawing = false;
    int m_BoundUnit = -1;
};

} // namespace allplugins
