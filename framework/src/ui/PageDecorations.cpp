// The decorations every effect page ends with: the grid measure on the page's
// "MeasureMe" box, then either the frame (blue unless the effect names a colour) around the 40 by 6 unit page area or the
// page logo.
#include "ui/BuiltinPictures.h"
#include "ui/LXBasePluginUI.h"

namespace allplugins {

namespace {
// Measures the grid on the "MeasureMe" box (40 by 40 units) that the page frame has added.
void addMeasure(LXPage& page, const cColour& colour)
{
    page.picture(
        {.name = L"MeasureMe", .rect = {0.0f, 0.0f, 40.0f, 40.0f}, .background = colour, .intoExistingBox = true});
}
} // namespace

void LXBasePluginUI::addMeasureAndBorders(const cColour& measuring, const cColour& borders)
{
    LXPage page = settingsPage();
    if (!page)
        return;
    addMeasure(page, measuring);
    struct Piece {
        const wchar_t* name;
        lx2d::Bitmap* (*picture)();
        tplugin::cRect rect;
    };
    // Left and right edges run the full height; the title piece and the thin top edge
    // form the top, the bottom edge the last half row.
    const Piece pieces[] = {
        {L"Border1", border1Bitmap, {1.0f, 0.0f, 7.0f, 1.5f}},  {L"Border2", border2Bitmap, {0.0f, 0.0f, 1.0f, 6.0f}},
        {L"Border3", border3Bitmap, {1.0f, 5.5f, 38.5f, 0.5f}}, {L"Border4", border4Bitmap, {39.5f, 0.0f, 0.5f, 6.0f}},
        {L"Border5", border5Bitmap, {8.0f, 0.0f, 31.5f, 0.5f}},
    };
    for (const Piece& piece : pieces)
        page.picture({.picture = piece.picture(), .name = piece.name, .rect = piece.rect, .background = borders});
}

void LXBasePluginUI::addMeasureAndLogo()
{
    LXPage page = settingsPage();
    if (!page)
        return;
    addMeasure(page, cColour::kBlack);
    page.picture({.picture = pageLogoBitmap(),
                  .name = L"logo",
                  .rect = {65.0f, 6.0f, 7.0f, 2.0f},
                  .background = cColour::kMidGrey});
}

} // namespace allplugins
