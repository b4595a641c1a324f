#pragma once
// Which source frame an output frame of the pause shows. Before the in frame S every
// frame shows itself; from S to the out frame E every frame shows S; after E the clip goes
// on where it stopped, E - S frames behind.
namespace allplugins {

struct PauseMapping {
    int start = 0; // S
    int end = 0;   // E

    // Whether output frame n shows the held frame S.
    bool holds(int frame) const { return start <= frame && frame <= end; }
    // The source frame of output frame n, kept within the clip's frames 1 to last (a
    // stored out frame before the in frame would otherwise reach past the clip's end);
    // a last frame below 1 (a length not known yet) bounds nothing above.
    int sourceFrame(int frame, int lastFrame) const;
};

} // namespace allplugins
