#pragma once
// The viewfinder's renderer: a 2-D pass that burns the corner brackets, the REC panel or the REC / STBY lamp,
// the clock, and on request the battery gauge and the end-of-tape symbol into the output frame. Everything
// follows from the parameters, the frame number and the frame's size, so frames render alike in any order.
#include "render/OpenglRenderer.h"

namespace allplugins {

struct ViewfinderLayout;

class cCamcorderRenderer : public OpenglRenderer {
public:
    cCamcorderRenderer();

    void render2D(lx2d::Graphics* graphics) override;

    // The REC panel (1 ... 12) of a frame while recording: it brightens over 12 frames, stays brightest for 8
    // and darkens over 11, a cycle of 30 frames. Frames before 0 continue the cycle backwards.
    static int recPanelAt(int frame);
    // Whether the round lamp is dark on a frame while recording: 10 frames in every 40.
    static bool lampDarkAt(int frame);

private:
    void drawViewfinder(lx2d::Graphics& graphics);
};

} // namespace allplugins
