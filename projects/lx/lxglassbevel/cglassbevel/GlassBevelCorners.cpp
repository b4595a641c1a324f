#include "GlassBevelCorners.h"

#include "GlassBevelKeys.h"
#include "ui/XYControl.h"

namespace allplugins::glassbevel {

namespace {
struct PadKeys {
    std::wstring bottomLeftX = xyPadXKey(kBottomLeftPad);
    std::wstring bottomLeftY = xyPadYKey(kBottomLeftPad);
    std::wstring topRightX = xyPadXKey(kTopRightPad);
    std::wstring topRightY = xyPadYKey(kTopRightPad);
    std::wstring innerX = xyPadXKey(kInnerEdgePad);
    std::wstring innerY = xyPadYKey(kInnerEdgePad);
};

const PadKeys& padKeys()
{
    static const PadKeys keys;
    return keys;
}
} // namespace

PaneSize measurePane(tplugin::iParameterSet& parameters)
{
    const PadKeys& k = padKeys();
    const float topRightX = parameters.getFloat(k.topRightX, 0.0f);
    return PaneSize{.width = topRightX - parameters.getFloat(k.bottomLeftX, 0.0f),
                    .height = parameters.getFloat(k.topRightY, 0.0f) - parameters.getFloat(k.bottomLeftY, 0.0f),
                    .bevel = topRightX - parameters.getFloat(k.innerX, 0.0f)};
}

void followCorner(tplugin::iParameterSet& p, const std::wstring& key, const PaneSize& pane, bool moveWhole)
{
    const PadKeys& k = padKeys();
    const float blx = p.getFloat(k.bottomLeftX, 0.0f);
    const float bly = p.getFloat(k.bottomLeftY, 0.0f);
    const float trx = p.getFloat(k.topRightX, 0.0f);
    const float try_ = p.getFloat(k.topRightY, 0.0f);
    const float b = pane.bevel;
    // The inner handle sits half-way between the corners in height; only its X counts.
    const float middle = (bly + try_) / 2.0f;
    // The other corner is written first and read back, so that the inner handle keeps the
    // bevel width from wherever the host let that corner go.
    auto pushTopRight = [&] {
        p.setFloat(k.topRightX, blx + pane.width);
        p.setFloat(k.innerX, p.getFloat(k.topRightX, 0.0f) - b);
    };

    if (moveWhole) {
        if (key == k.bottomLeftX) {
            pushTopRight();
            p.setFloat(k.innerY, middle);
        } else if (key == k.topRightX) {
            p.setFloat(k.bottomLeftX, trx - pane.width);
            p.setFloat(k.innerX, trx - b);
            p.setFloat(k.innerY, middle);
        } else if (key == k.bottomLeftY) {
            p.setFloat(k.topRightY, bly + pane.height);
        } else if (key == k.topRightY) {
            p.setFloat(k.bottomLeftY, try_ - pane.height);
        }
        return;
    }

    // Resizing: a corner moves alone until it comes within three bevel widths of the
    // opposite side, then pushes the other corner so that the pane keeps its last size.
    const float reach = 3.0f * b;
    if (key == k.bottomLeftX) {
        p.setFloat(k.innerX, trx - b);
        p.setFloat(k.innerY, middle);
        if (blx >= trx - reach)
            pushTopRight();
    } else if (key == k.topRightX) {
        p.setFloat(k.innerX, trx - b);
        p.setFloat(k.innerY, middle);
        if (trx <= blx + reach)
            p.setFloat(k.bottomLeftX, trx - pane.width);
    } else if (key == k.bottomLeftY) {
        if (try_ >= bly - reach)
            p.setFloat(k.topRightY, bly + pane.height);
    } else if (key == k.topRightY) {
        if (bly <= try_ + reach)
            p.setFloat(k.bottomLeftY, try_ - pane.height);
    }
}

} // namespace allplugins::glassbevel
