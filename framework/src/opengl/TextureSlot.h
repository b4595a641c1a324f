#pragma once
// One texture of the off-screen OpenGL output: a GL texture name and the picture it is
// loaded from (pixels not owned, with their size, pitch and buffer format code).
#include "tplugin/BufferFormat.h"

namespace lxgl {
class TextureStore;
}

namespace allplugins {

class TextureSlot {
public:
    TextureSlot() = default;
    ~TextureSlot();
    TextureSlot(const TextureSlot&) = delete;
    TextureSlot& operator=(const TextureSlot&) = delete;

    // Creates the GL texture name (a context must be current). Given the context's texture
    // store, the first upload takes a kept texture of the picture's size and format from it
    // in place of the new one, and deleting the texture gives its storage back to it.
    void generate(lxgl::TextureStore* store = nullptr);
    // Stores the picture; nothing is uploaded yet.
    void setSource(const unsigned char* pixels, int width, int height, int pitch, int format);
    // Sends the picture to the texture, as what its format is (8-bit BGR or BGRA, 16-bit BGR
    // or BGRA), row by row at its pitch, and leaves the texture bound and enabled. False,
    // with a log line, when the slot has no GL name.
    bool upload();
    // on: enables 2-D texturing and binds the slot's texture (false, with a debug line,
    // when there is no GL name). off: disables 2-D texturing.
    bool enable(bool on);
    // Deletes the GL texture while its context is current (or gives it back to the store);
    // the slot can be generated again.
    void deleteTexture();
    // Lets go of the GL texture without a GL call, for a context that is not current here
    // and will not be used again.
    void forget();

    unsigned name() const { return m_Name; }
    bool isGenerated() const { return m_Generated; }
    const unsigned char* pixels() const { return m_Pixels; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    int pitch() const { return m_Pitch; }
    int format() const { return m_Format; }

private:
    unsigned m_Name = 0;
    bool m_Generated = false;
    lxgl::TextureStore* m_Store = nullptr;
    // The internal format of the storage the first upload gave the texture; 0 before it.
    int m_StoredFormat = 0;
    int m_StoredWidth = 0;
    int m_StoredHeight = 0;
    const unsigned char* m_Pixels = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    int m_Pitch = 0;
    int m_Format = tplugin::kBufferRGBA8;
};

} // namespace allplugins
