#pragma once
// Which frames of the flash show the picture. Strictly between the in frame S and the out
// frame E the picture shows for P frames from S + 1, is blanked for K frames, and so on;
// S, E and every frame outside are left alone.
namespace allplugins {

struct FlashPattern {
    int start = 0; // S
    int end = 0;   // E
    int on = 0;    // P
    int off = 0;   // K

    // Whether the effect touches frame n at all.
    bool inside(int frame) const { return start < frame && frame < end; }
    // Whether frame n (inside the range) shows the picture. A cycle of no length or less
    // (P + K <= 0, which the page does not offer) has no off frames.
    bool showsPicture(int frame) const;
};

} // namespace allplugins
