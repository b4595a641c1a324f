#include "opengl/TextureSlot.h"

#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "logging/LXLog.h"
#include "lxgl/TextureStore.h"
#include "opengl/GLErrors.h"
#include "tplugin/BufferFormat.h"

namespace allplugins {

namespace {
struct UploadFormat {
    GLint internalFormat;
    GLenum layout;
    GLenum sampleType;
    int bytesPerPixel;
};

// 8-bit pictures are stored at 8 bits a sample in the order the driver finds best for
// blue-first data: given the sized RGBA8 it keeps red first and reorders every pixel of every
// upload (about 4 ms a 1080p frame on llvmpipe, against 1 ms for a plain copy). The samples
// read are the same either way.
UploadFormat uploadFormatOf(int format)
{
    switch (format) {
    case tplugin::kBufferRGB8: return {GL_RGB, GL_BGR, GL_UNSIGNED_BYTE, 3};
    case tplugin::kBufferRGB16: return {GL_RGB16, GL_BGR, GL_UNSIGNED_SHORT, 6};
    case tplugin::kBufferRGBA16: return {GL_RGBA16, GL_BGRA, GL_UNSIGNED_SHORT, 8};
    default: return {GL_RGBA, GL_BGRA, GL_UNSIGNED_BYTE, 4};
    }
}

// GL steps from one row to the next by a row length in pixels rounded up to the unpack
// alignment. Finds the pair that gives the picture's pitch; 0 when none does.
struct RowLayout {
    int rowLength = 0;
    int alignment = 0;
};

RowLayout rowLayoutFor(int pitch, int width, int bytesPerPixel)
{
    const int rowLength = pitch / bytesPerPixel;
    if (rowLength < width)
        return {};
    for (int alignment : {1, 2, 4, 8}) {
        const int rowBytes = rowLength * bytesPerPixel;
        if ((rowBytes + alignment - 1) / alignment * alignment == pitch)
            return {rowLength, alignment};
    }
    return {};
}
} // namespace

TextureSlot::~TextureSlot() { deleteTexture(); }

void TextureSlot::generate(lxgl::TextureStore* store)
{
    glGenTextures(1, &m_Name);
    m_Generated = true;
    m_Store = store;
    m_StoredFormat = 0;
}

void TextureSlot::deleteTexture()
{
    if (m_Generated) {
        if (m_Store && m_StoredFormat != 0)
            m_Store->keep(m_Name, m_StoredWidth, m_StoredHeight, m_StoredFormat);
        else
            glDeleteTextures(1, &m_Name);
    }
    forget();
}

void TextureSlot::forget()
{
    m_Name = 0;
    m_Generated = false;
    m_Store = nullptr;
    m_StoredFormat = 0;
}

void TextureSlot::setSource(const unsigned char* pixels, int width, int height, int pitch, int format)
{
    m_Pixels = pixels;
    m_Width = width;
    m_Height = height;
    m_Pitch = pitch;
    m_Format = format;
}

bool TextureSlot::upload()
{
    if (!m_Generated) {
        logInfo(L"unable to load texture as not initialized.");
        return false;
    }
    const UploadFormat format = uploadFormatOf(m_Format);
    const int rowBytes = m_Width * format.bytesPerPixel;
    if (m_Pixels && m_Pitch < rowBytes) {
        logDebug(L"unable to load texture: pitch %d is below the %d bytes of a row", m_Pitch, rowBytes);
        return false;
    }

    // The first upload of a call may take a texture of this size and format that an
    // earlier call left with the context: its storage is there, only the pixels change.
    bool replacePixels = false;
    if (m_Store && m_StoredFormat == 0 && m_Pixels) {
        if (const unsigned kept = m_Store->take(m_Width, m_Height, format.internalFormat)) {
            glDeleteTextures(1, &m_Name);
            m_Name = kept;
            replacePixels = true;
        }
    }

    glBindTexture(GL_TEXTURE_2D, m_Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 10);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    // Rows are taken at the picture's pitch. A pitch that no row length and alignment can
    // express is rare; such a picture goes through a tightly packed copy.
    const RowLayout layout = m_Pixels ? rowLayoutFor(m_Pitch, m_Width, format.bytesPerPixel) : RowLayout{m_Width, 1};
    std::vector<unsigned char> packed;
    const unsigned char* source = m_Pixels;
    if (layout.rowLength == 0) {
        packed.resize(static_cast<size_t>(rowBytes) * m_Height);
        for (int y = 0; y < m_Height; ++y)
            std::copy_n(m_Pixels + static_cast<size_t>(y) * m_Pitch, rowBytes,
                        packed.data() + static_cast<size_t>(y) * rowBytes);
        source = packed.data();
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, layout.rowLength ? layout.alignment : 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, layout.rowLength ? layout.rowLength : m_Width);

    if (m_Format == tplugin::kBufferRGB8)
        logDebug(L"xcxcxcxcx");
    if (replacePixels)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_Width, m_Height, format.layout, format.sampleType, source);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, format.internalFormat, m_Width, m_Height, 0, format.layout, format.sampleType,
                     source);
    if (checkGlError() && m_StoredFormat == 0) {
        m_StoredFormat = format.internalFormat;
        m_StoredWidth = m_Width;
        m_StoredHeight = m_Height;
    }

    // Later uploads of an effect's own start from the defaults again.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    return true;
}

bool TextureSlot::enable(bool on)
{
    if (!on) {
        glDisable(GL_TEXTURE_2D);
        return true;
    }
    if (!m_Generated) {
        logDebug(L"unable to enable texture as not initialized.");
        return false;
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    return true;
}

} // namespace allplugins
