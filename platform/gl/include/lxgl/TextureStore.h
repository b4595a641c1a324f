#pragma once
// Texture storage kept with one context between render calls. Allocating a frame-sized
// texture makes the driver clear its memory, which costs more than sending it the picture:
// a call that uploads a picture of a size and format the call before used takes that
// texture back, in the state of a new texture, and only replaces its pixels.
#include <cstddef>
#include <list>

#include "lxgl/Export.h"

namespace lxgl {

class LXGL_API TextureStore {
public:
    // Textures kept at most (one render call uses up to ten); the one kept longest goes first.
    static constexpr size_t kCapacity = 10;

    TextureStore() = default;
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // A kept 2-D texture whose level 0 has that size and internal format, bound to the
    // active unit, with every parameter at the value of a new texture (the context must be
    // current). 0 when none is kept. The caller owns it from then on.
    unsigned take(int width, int height, int internalFormat);
    // Keeps a texture for a later take when its only image is level 0 of that size and
    // internal format; deletes it otherwise, and deletes the one kept longest beyond the
    // capacity (the context must be current).
    void keep(unsigned name, int width, int height, int internalFormat);
    // Forgets every texture without GL calls: for a context that is gone, with its objects.
    void forget();

    size_t size() const { return m_Kept.size(); }

private:
    struct Kept {
        unsigned name;
        int width;
        int height;
        int internalFormat;
    };
    // Kept most recently first.
    std::list<Kept> m_Kept;
};

} // namespace lxgl
