#pragma once
// In-place passes over a frame, one after another, run as a pipeline on the host's workers.
// A pass whose output at a row depends on rows it has already rewritten above it (an in-place
// convolution) cannot be cut into bands, but the next pass can start on a row as soon as the
// pass before it has finished every row that row reads: each pass then reads exactly what it
// reads when the passes run one after another over the whole frame, and the bytes are the same.
#include <functional>
#include <vector>

#include "image/EffectRegion.h"
#include "image/ImageEffect.h"

namespace allplugins {

// Runs passes[0], passes[1], ... over the whole frame, in place, each in rows from the top.
// A pass may read `reach` rows above and below the rows it writes, and no further; it must
// give the same pixels applied to a few rows at a time, top to bottom, as applied whole.
// Each pass is worked by one thread at a time (the calling thread among them), a pass lagging
// the one before it by a few rows. Returns when every pass is done. One pass, or a host
// without workers, runs on the calling thread.
void runPassesPipelined(const std::vector<ImageEffect*>& passes, const TiledFrame& frame, int reach);

// Work that writes the frame before the passes, cut into bands of its rows in order from the
// top: band i writes rows below endRow(i - 1) and, with the bands before it, every row above
// endRow(i); it reads nothing the passes write.
struct PassesLeader {
    int bands = 0;
    std::function<int(int band)> endRow;
    std::function<void(int band)> run;
};

// Work that reads the frame once the passes are done, cut into bands: band i reads only the
// frame's rows [0, rowsRead(i)) (clipped to the frame), and writes none.
struct PassesFollower {
    int bands = 0;
    std::function<int(int band)> rowsRead;
    std::function<void(int band)> run;
};

// The same with work before and after the passes (either may be null), as one pipeline: the
// first pass starts on rows as soon as the leader's bands have written every row it reads, and
// each of the follower's bands as soon as the last pass (with no pass, the leader) has finished
// the rows it reads, on the workers the passes leave free. Every thread takes the leader's
// bands first, then the passes, then the follower's bands, in order, so whatever a piece of
// work waits for is already being worked. Returns when all of it is done: the same frame as
// the leader, the passes and the follower run one after another.
void runPassesPipelined(const std::vector<ImageEffect*>& passes, const TiledFrame& frame, int reach,
                        const PassesLeader* leader, const PassesFollower* follower);

} // namespace allplugins
