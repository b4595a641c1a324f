#pragma once
// Clips the benchmarks render: a still picture shown in every frame, and a still of
// seeded noise over a horizontal ramp, in which every byte varies and nothing is flat.
#include <memory>

#include "lxhost/FrameProvider.h"
#include "lxhost/Picture.h"

namespace lxbench {

constexpr int kHdWidth = 1920;
constexpr int kHdHeight = 1080;

// 8-bit BGRA noise over a ramp from the left edge to the right; opaque keeps alpha at 255,
// otherwise alpha is noise too.
lxhost::Picture noisyRamp(int width, int height, unsigned seed, bool opaque);

// A long progressive clip whose every frame is the same picture, shared as a generated
// still is: a benchmark times the host and the effect, not copies of the bench's clip.
class StillClip : public lxhost::FrameProvider {
public:
    explicit StillClip(lxhost::Picture picture) : m_Picture(std::make_shared<const lxhost::Picture>(std::move(picture)))
    {}
    int width() const override { return m_Picture->width(); }
    int height() const override { return m_Picture->height(); }
    int length() const override { return 1000000; }
    std::wstring name() const override { return L"bench still"; }
    bool progressive() const override { return true; }
    lxhost::Picture frame(int) override { return *m_Picture; }
    std::shared_ptr<const lxhost::Picture> sharedFrame(int) override { return m_Picture; }
    size_t framesWorthCaching() const override { return 0; }

private:
    std::shared_ptr<const lxhost::Picture> m_Picture;
};

// The host's colour bars, interlaced with motion between the fields.
std::unique_ptr<lxhost::FrameProvider> barsClip(int width, int height, int length);

} // namespace lxbench
