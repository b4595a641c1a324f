#pragma once
// Draws the graduated filter in OpenGL: the frame as a full-frame textured quad, then three
// untextured bands over it (top edge to upper line, upper line to lower line, lower line to
// bottom edge), each shading linearly between the colours at its two edges and blended
// over the picture by the blend mode. The bands lie at z = 10, a little nearer than the
// frame, so on the output a line at y from the centre falls at y * H / (H - 10).
#include "render/OpenglRenderer.h"

namespace allplugins {

struct GradFilterBandColours;

class cGradFilterRenderer final : public OpenglRenderer {
public:
    cGradFilterRenderer();

    void doOpenglDrawing() override;

private:
    void drawPicture() const;
    void drawBands(const GradFilterBandColours& bands, float topLineY, float bottomLineY) const;
};

} // namespace allplugins
