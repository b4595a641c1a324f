#pragma once
// In-place passes over a frame, one after another, run as a pipeline on the host's workers.
// A pass whose output at a row depends on rows it has already rewritten above it (an in-place
// convolution) cannot be cut into bands, but the next pass can start on a row as soon as the
// pass before it has finished every row that row reads: each pass then reads exactly what it
// reads when the passes run one after another over the whole frame, and the bytes are the same.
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

} // namespace allplugins
