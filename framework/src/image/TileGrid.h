#pragma once
// Splits a frame into a grid of regions and runs one ImageEffect over each region as a
// job on the host's worker service, waiting until every job has finished.
#include "helpers/ImageView.h"
#include "image/EffectRegion.h"
#include "image/ImageEffect.h"

namespace allplugins {

struct TileGrid {
    int fieldMode = kFieldWhole; // handed to every region
    int columns = 1;
    int rows = 1;
    ImageEffect* effect = nullptr; // not owned
};

// A grid for a worker count: count x 1 with oneRow, else a near-square grid
// (2, 3, 5, 7 -> N x 1; 6 -> 3 x 2; 8 -> 4 x 2; otherwise floor(sqrt N) squared).
TileGrid makeTileGrid(ImageEffect* effect, int workerCount, bool oneRow);

// A grid of horizontal bands, for an effect whose regions depend on nothing outside
// themselves (so any cut gives the same frame). Whole rows lie one after another in memory,
// so a band shares no cache line with another but at its two edges; a few bands a worker
// keep the workers busy to the end when one of them is held up by the rest of the machine.
TileGrid makeBandGrid(ImageEffect* effect, int workerCount, int height);

// A host picture as tiled work sees it when the work rewrites the pixels in place; the
// format code says how its pixels are laid out.
inline TiledFrame inPlaceFrame(const ImageView& picture, int format)
{
    return TiledFrame{.source = picture.pixels,
                      .destination = picture.pixels,
                      .width = picture.width,
                      .height = picture.height,
                      .pitch = picture.pitch,
                      .format = format,
                      .rowFill = picture.rowFill.get()};
}

// Fills the frame's rows [first, end) where they wait to be filled (TiledFrame::rowFill);
// work that does not go band by band fills them all first.
void fillFrameRows(const TiledFrame& frame, int first, int end);

// Runs the effect over the frame in the bands of makeBandGrid for the host's worker count,
// with the field mode given: the calling thread takes bands itself, beside as many of the
// host's workers as there are bands (less the caller), each taking the next band not yet
// taken, filling its rows first where they wait to be filled. Returns once every band has
// been processed and every helper has returned. Band i is region i, the full width, rows
// numbered as runTiled numbers them. One band, or a host without a worker service: all on
// the calling thread.
void runInBands(ImageEffect& effect, const TiledFrame& frame, int fieldMode = kFieldWhole);
// The number of bands runInBands cuts a frame of this height into for the host's workers.
int bandCount(int height);
// runInBands with the number of bands given (at least 1): work done in two passes that
// must see the same cut takes the count once for both.
void runInBands(ImageEffect& effect, const TiledFrame& frame, int fieldMode, int bands);

// Runs the grid's effect over every region of the frame, filling a region's rows first
// where they wait to be filled. Columns are tw = width / columns
// wide and rows th = height / rows high; the last column and row take the remainder.
// Regions are numbered column by column. A one-region grid, or a host without a worker
// service, runs on the calling thread.
void runTiled(const TileGrid& grid, const TiledFrame& frame);

} // namespace allplugins
