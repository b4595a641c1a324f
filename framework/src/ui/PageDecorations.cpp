// The decorations every effect page ends with: the grid measure on the page's
// "MeasureMe" box, then either the blue frame around the 40 by 6 unit page area or the
// page logo.
#include "ui/BuiltinPictures.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

namespace {
// Measures the grid on the "MeasureMe" box (40 by 40 units) that the effect has added.
void addMeasure(LXBasePluginUI& ui, const cColour& colour)
{
    ui.attachImageControl(ui.addImageToBox(nullptr, L"MeasureMe", 0.0f, 0.0f, 40.0f, 40.0f, colour, true));
}
} // namespace

void LXBasePluginUI::addMeasureAndBorders()
{
    if (!pageBuilder())
        return;
    addMeasure(*this, cColour::kDarkGrey);
    struct Piece {
        const wchar_t* name;
        lx2d::Bitmap* (*picture)();
        float x, y, width, height;
    };
    // Left and right edges run the full height; the title piece and the thin top edge
    // form the top, the bottom edge the last half row.
    const Piece pieces[] = {
        {L"Border1", border1Bitmap, 1.0f, 0.0f, 7.0f, 1.5f},   {L"Border2", border2Bitmap, 0.0f, 0.0f, 1.0f, 6.0f},
        {L"Border3", border3Bitmap, 1.0f, 5.5f, 38.5f, 0.5f},  {L"Border4", border4Bitmap, 39.5f, 0.0f, 0.5f, 6.0f},
        {L"Border5", border5Bitmap, 8.0f, 0.0f, 31.5f, 0.5f},
    };
    for (const Piece& piece : pieces)
        attachImageControl(addImageControl(piece.picture(), piece.name, piece.x, piece.y, piece.width, piece.height,
                                           cColour::kBlue, true));
}

void LXBasePluginUI::addMeasureAndLogo()
{
    if (!pageBuilder())
        return;
    addMeasure(*this, cColour::kBlack);
    attachImageControl(addImageControl(pageLogoBitmap(), L"logo", 65.0f, 6.0f, 7.0f, 2.0f, cColour::kMidGrey, true));
}

} // namespace allplugins
