#pragma once
// What the strobe does to time, as its page tells it: the simple strobe's tempo in beats
// (held frames) a minute, or the slow-motion speed the motion modes seem to play at.
#include <string>

namespace allplugins {

struct StrobeSpeed {
    int hold = 2; // output frames per held frame
    bool simpleStrobe = false;
    bool framesMove = false; // inter-frame motion: the picture moves on every hold, twice as fast
    int fps = 25;            // the nominal rate: 24, 25 or 30 (60 and the others taken as they are)
    bool flag1001 = false;   // the rate runs 1000/1001 slower (23.98, 29.97)
};

// "tempo is %3.0f BPM." with rate / hold x 60, or "perceived SloMo is %3.1f%%" with 200 / hold
// for inter-frame motion and 100 / hold for inter-field motion.
std::wstring strobeSpeedText(const StrobeSpeed& speed);

} // namespace allplugins
