#pragma once
// The counter's and the timer's drawing straight onto the frame ("fast" quality): box, text shadow and text, in
// that order, with the two texts' coverage filled at once on two threads.
#include <functional>
#include <string>

namespace lx2d {
class Graphics;
}

namespace allplugins {

class StyledText;

// Draws `drawBox`, then `shadow` (when given) and then `face`, each showing `text` at its own position, onto
// `target`, pixel for pixel as drawn one after the other on this thread. The shadow's coverage is filled on one of
// the host's workers while this thread draws the box and fills the face's; both are then drawn in order. The face
// is drawn with the sheen origin (sheenX, sheenY), the shadow with (0, 0).
void drawTextStraight(lx2d::Graphics& target, const std::function<void()>& drawBox, const StyledText* shadow,
                      const StyledText& face, const std::wstring& text, float sheenX, float sheenY);

} // namespace allplugins
