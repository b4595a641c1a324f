#pragma once
// Renderers and pictures shared by the OpenGL tests.
#include <GL/glew.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "opengl/LXOpenGL.h"
#include "opengl/LXRect.h"
#include "render/OpenglRenderer.h"

namespace lxtest {

// Draws the frame as one full-frame rectangle textured with a slot, as the GPU effects do.
class FullFrameRenderer : public allplugins::OpenglRenderer {
public:
    int slot = 0;
    bool uploadThroughOwner = false;
    void doOpenglDrawing() override
    {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        if (uploadThroughOwner)
            addClipTexture(false, slot);
        else
            m_Context->texture(slot).upload();
        enableTexture(slot);
        allplugins::LXRect rect;
        rect.setSize(m_Width, m_Height);
        rect.output(true);
    }
};

// Fills the upper or lower half of the output (the drawing space's y < 0 is the picture's
// top) with a flat colour, without textures.
class HalfFillRenderer : public allplugins::OpenglRenderer {
public:
    bool topHalf = true;
    float colour[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    void doOpenglDrawing() override
    {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_TEXTURE_2D);
        const float w = m_Width / 2.0f, h = m_Height / 2.0f;
        const float y0 = topHalf ? -h : 0.0f, y1 = topHalf ? 0.0f : h;
        glColor4f(colour[0], colour[1], colour[2], colour[3]);
        glBegin(GL_POLYGON);
        glVertex3f(-w, y0, 0.0f);
        glVertex3f(w, y0, 0.0f);
        glVertex3f(w, y1, 0.0f);
        glVertex3f(-w, y1, 0.0f);
        glEnd();
    }
};

// A picture whose every sample differs from its neighbours, in a buffer of a given pitch.
struct TestPicture {
    int width, height, bytesPerPixel, pitch;
    std::vector<unsigned char> bytes;

    TestPicture(int w, int h, int bpp, int padding = 0)
        : width(w), height(h), bytesPerPixel(bpp), pitch(w * bpp + padding), bytes(static_cast<size_t>(pitch) * h, 0xEE)
    {
        const bool sixteen = bpp == 8 || bpp == 6;
        const int channels = sixteen ? bpp / 2 : bpp;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < channels; ++c) {
                    const bool alpha = channels == 4 && c == 3;
                    const unsigned value = alpha ? 0xFFFFu
                                                 : static_cast<unsigned>((x * 37 + y * 91 + c * 53) * 257 + c * 11);
                    unsigned char* sample = row(y) + x * bpp + c * (sixteen ? 2 : 1);
                    if (sixteen) {
                        const uint16_t v16 = static_cast<uint16_t>(value);
                        std::memcpy(sample, &v16, 2);
                    } else {
                        *sample = static_cast<unsigned char>(alpha ? 0xFF : value >> 3);
                    }
                }
    }
    unsigned char* row(int y) { return bytes.data() + static_cast<size_t>(y) * pitch; }
    const unsigned char* row(int y) const { return bytes.data() + static_cast<size_t>(y) * pitch; }
};

} // namespace lxtest
