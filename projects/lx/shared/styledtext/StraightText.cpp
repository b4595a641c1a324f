#include "StraightText.h"

#include <new>

#include "StyledText.h"
#include "image/RunAlongside.h"
#include "lx2d/Graphics.h"

namespace allplugins {

// A clock's text changes every frame, so both its texts were filled anew each frame, one after the other on the
// render thread: their filling was about a third of that thread's time on a 1080p timer.
void drawTextStraight(lx2d::Graphics& target, const std::function<void()>& drawBox, const StyledText* shadow,
                      const StyledText& face, const std::wstring& text, float sheenX, float sheenY)
{
    const std::function<void()> fillShadow = shadow ? shadow->prepareFill(target, text) : nullptr;
    runAlongside(
        [&] {
            try {
                if (fillShadow)
                    fillShadow();
            } catch (const std::bad_alloc&) {
                // Only time is lost: the shadow's draw fills its coverage itself.
            }
        },
        [&] {
            drawBox();
            if (const std::function<void()> fillFace = face.prepareFill(target, text))
                fillFace();
        });
    if (shadow)
        shadow->draw(target, text, false, 0.0f, 0.0f);
    face.draw(target, text, false, sheenX, sheenY);
}

} // namespace allplugins
