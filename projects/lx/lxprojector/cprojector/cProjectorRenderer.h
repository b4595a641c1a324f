#pragma once
// The projector's film pass: the frame drawn as four border quads and the gate region,
// the region moved for the frames of a jitter cycle, everything in the lamp's brightness.
#include "FilmGate.h"
#include "render/OpenglRenderer.h"

namespace allplugins {

class cProjectorRenderer : public OpenglRenderer {
public:
    // The generator is the render object's, which outlives the renderer.
    explicit cProjectorRenderer(FilmRandom& random) : m_Random(random) { setUse2D(true); }
    void doOpenglDrawing() override;

private:
    FilmRandom& m_Random;
};

} // namespace allplugins
