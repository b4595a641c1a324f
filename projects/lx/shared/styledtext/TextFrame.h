#pragma once
// One frame of the counter's or the timer's styled text over the picture: the box, the text shadow and the main
// text (face, outline, glow), drawn straight onto the picture ("quality" on) or through the two smoothing layers,
// the shadow's at reduced resolution and blurred, the face's supersampled and filtered. Each plug-in places the
// pieces and sets their styles from its own keys; what differs between the two stays a field of the record.
#include <functional>
#include <string>

namespace lx2d {
class Graphics;
}

namespace allplugins {

class StyledText;
struct TextLayerStore;

struct TextFrame {
    StyledText* main = nullptr;
    StyledText* shadow = nullptr; // null: no text shadow
    std::wstring text;

    // Drawing positions of the main text and its shadow, and the sheen origin (layout units) they are drawn with.
    float textX = 0.0f, textY = 0.0f;
    float shadowX = 0.0f, shadowY = 0.0f;
    float sheenX = 0.0f, sheenY = 0.0f;
    // The measured text; both layers are 25 pixels wider than it.
    int textWidth = 0, textHeight = 0;
    // The text's and the frame's height: the face layer's resolution follows them.
    float fontHeight = 0.0f;
    float frameHeight = 0.0f;

    bool straight = true;     // "quality" on: no layers
    bool boxShows = false;    // whether the straight drawing draws the box (the layered one always hands it over)
    int shadowType = 0;       // "shadType": the shadow layer's softness
    int filterType = 0;       // "filterType": the face layer's filter
    int passes = 0;           // smoothing passes
    int shadeBias = 0;        // lift of the shading filters
    float faceOpacity = 1.0f; // of the layers drawn back
    float shadowOpacity = 1.0f;
    TextLayerStore* layers = nullptr; // the layers' memory, kept by the caller; needed unless straight
};

// Draws the frame onto `graphics`: `drawBox` draws the box in its place between picture and text and returns
// whether its shadow was drawn at a lower resolution than asked. Warns once when any layer had to be lowered.
void drawTextFrame(lx2d::Graphics& graphics, const TextFrame& frame, const std::function<bool()>& drawBox);

} // namespace allplugins
