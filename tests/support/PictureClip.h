#pragma once
// A clip for the host library whose every frame is the same picture of the test's making.
#include <string>
#include <utility>

#include "lxhost/FrameProvider.h"
#include "lxhost/Picture.h"

namespace lxtest {

class PictureClip : public lxhost::FrameProvider {
public:
    explicit PictureClip(lxhost::Picture picture, int length = 3, bool progressive = true)
        : m_Picture(std::move(picture)), m_Length(length), m_Progressive(progressive)
    {}
    int width() const override { return m_Picture.width(); }
    int height() const override { return m_Picture.height(); }
    int length() const override { return m_Length; }
    std::wstring name() const override { return L"test picture"; }
    bool progressive() const override { return m_Progressive; }
    lxhost::Picture frame(int) override { return m_Picture; }

private:
    lxhost::Picture m_Picture;
    int m_Length;
    bool m_Progressive;
};

} // namespace lxtest
