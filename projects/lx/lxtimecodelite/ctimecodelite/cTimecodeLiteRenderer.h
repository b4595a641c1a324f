#pragma once
// The light burn-in's drawing: "DST. " and the frame's timeline time code in a black box with a drop shadow at
// 40 % across and 85 % down the frame, and the clip's name in a grey box at (96, 993.6), a place made for a
// 1080-line frame that lies below a smaller one. Text is 4 % of the frame's height.
#include <string>

#include "render/OpenglRenderer.h"

namespace lx2d {
class Font;
}

namespace allplugins {

class cTimecodeLiteRenderer : public OpenglRenderer {
public:
    cTimecodeLiteRenderer();
    void render2D(lx2d::Graphics* graphics) override;

private:
    // The clip's name, at most 99 characters of it, raised in light text on a grey box.
    void drawNameBox(lx2d::Graphics& graphics, const std::wstring& name, const lx2d::Font& font);
};

} // namespace allplugins
