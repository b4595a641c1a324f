#pragma once
// The film pass's arithmetic: the lamp's brightness, the jitter cycles and the five quads
// that hold the frame's edges still while the gate region weaves.
#include <array>
#include <random>

namespace allplugins {

// The projector's random numbers: one generator a render object, seeded once when it is
// made, so that a render thread never shares a sequence with another and a render of the
// same frames in the same order gives the same film.
using FilmRandom = std::mt19937;
inline constexpr FilmRandom::result_type kFilmRandomSeed = 1;

// One draw turned into a share in 0.001 .. 0.991 (whole hundredths, plus a thousandth).
float filmShare(FilmRandom& random);

// The lamp at `share` of the way from its lowest brightness (percent) to full.
float lampBrightness(float lampMinimumPercent, float share);

// Whether frame n jitters in a cycle of `still` static frames followed by `jitter`
// jittering ones: n mod (still + jitter) >= still, the remainder taking n's sign. A cycle
// of no frames or fewer never jitters.
bool jittersOnFrame(int frame, int still, int jitter);

struct GateVertex {
    float x, y; // drawing plane: pixels from the frame centre, y towards the last row
    float s, t; // texture: shares of the frame from its top-left corner
};
using GateQuad = std::array<GateVertex, 4>;

// The frame as five quads: the top, bottom, right and left borders and the region between
// the corners (picture pixels from the top-left corner). The region's edges move by the
// offset (dx, dy) and the picture inside it by the opposite; the borders stretch to join
// it to the frame's fixed edges.
std::array<GateQuad, 5> filmGateQuads(int width, int height, float left, float top, float right, float bottom, float dx,
                                      float dy);

} // namespace allplugins
