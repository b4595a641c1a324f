#pragma once
// A picture handed to a plug-in in one buffer format, owning its pixels (a copy: writing
// it changes nothing of the clip).
#include <cstdint>
#include <vector>

#include "torvane/cRefCount.h"
#include "tplugin/iImage.h"

namespace lxhost {

class HostImage : public tplugin::iImage, public torvane::cRefCount {
public:
    HostImage(int width, int height, int pitch)
        : m_Width(width), m_Height(height), m_Pitch(pitch),
          m_Pixels(static_cast<size_t>(pitch) * static_cast<size_t>(height))
    {}

    void getSize(int& width, int& height) override
    {
        width = m_Width;
        height = m_Height;
    }
    int getPitch() override { return m_Pitch; }
    unsigned char* getPixels() override { return m_Pixels.empty() ? nullptr : m_Pixels.data(); }

private:
    int m_Width;
    int m_Height;
    int m_Pitch;
    std::vector<unsigned char> m_Pixels;
};

} // namespace lxhost
