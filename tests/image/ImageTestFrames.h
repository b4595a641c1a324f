#pragma once
// Small frames for the image-operation tests.
#include <cstdint>
#include <random>
#include <vector>

namespace lxtest {

// A frame of 4-byte pixels with a pitch that leaves a few spare bytes at the end of each
// row, so that row arithmetic that ignores the pitch shows up.
struct Frame {
    Frame(int w, int h, int bytesPerPixel = 4, int spare = 3)
        : width(w), height(h), pixelBytes(bytesPerPixel), pitch(w * bytesPerPixel + spare),
          bytes(static_cast<size_t>(pitch) * h, 0)
    {}
    unsigned char* data() { return bytes.data(); }
    unsigned char& at(int x, int y, int b) { return bytes[static_cast<size_t>(y) * pitch + x * pixelBytes + b]; }
    unsigned char at(int x, int y, int b) const { return bytes[static_cast<size_t>(y) * pitch + x * pixelBytes + b]; }
    void fill(unsigned char value) { bytes.assign(bytes.size(), value); }
    void randomise(unsigned seed)
    {
        std::mt19937 random(seed);
        for (auto& b : bytes)
            b = static_cast<unsigned char>(random() & 0xFF);
    }

    int width, height, pixelBytes, pitch;
    std::vector<unsigned char> bytes;
};

} // namespace lxtest
