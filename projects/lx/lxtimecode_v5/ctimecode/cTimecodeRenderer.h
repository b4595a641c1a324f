#pragma once
// The time-code burn-in's drawing of one frame, over the input picture: clip details, reel, studio text, the
// timeline caption (time code, frame number or feet and frames) with its progress line, the source caption and a
// logo, each where its pad puts it (pads count in input pixels, scaled to the output's width), each text in the
// sizes chosen, and all moved right by twice the disparity while the right eye renders.
#include <string>

#include <lx2d/Color.h>

#include "TimecodeCaptions.h"
#include "render/OpenglRenderer.h"

namespace lx2d {
class Font;
}

namespace allplugins {

class cTimecodeRenderer : public OpenglRenderer {
public:
    // 2-D pass only; looks up the default font family once so that later frames find it cached.
    cTimecodeRenderer();
    void render2D(lx2d::Graphics* graphics) override;

private:
    // The block of details at the origin (output pixels): black text under white text one pixel up and left.
    void drawClipDetails(lx2d::Graphics& graphics, const timecode::ClipDetails& details, lx2d::PointF origin,
                         const lx2d::Font& font);
    // A text of at most 99 characters in a box of its size with a shadow; nothing for an empty text.
    void drawBoxedText(lx2d::Graphics& graphics, const std::wstring& text, float x, float y, lx2d::ARGB textColour,
                       lx2d::ARGB boxColour, lx2d::ARGB shadowColour, const lx2d::Font& font);
    // A text of at most 99 characters over a black shadow of the given alpha, no box; nothing for an empty text.
    void drawShadowedText(lx2d::Graphics& graphics, const std::wstring& text, float x, float y, lx2d::ARGB colour,
                          unsigned shadowAlpha, const lx2d::Font& font);
};

} // namespace allplugins
