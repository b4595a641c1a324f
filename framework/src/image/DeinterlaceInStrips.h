#pragma once
// A whole frame deinterlaced in place on the host's workers, as the deinterlacer and the
// strobe's held frame do it: column strips that each span every row, so a job reads and
// writes only its own columns, on half the workers (at least 2) while the calling thread
// waits.
#include "helpers/ImageView.h"
#include "image/DeinterlaceEffect.h"

namespace allplugins {

// Column strips for a host worker count: half the workers, and 2 when there are 2 or fewer.
int deinterlaceStripCount(int workers);

// Runs the effect over the whole picture in place; `format` is the picture's buffer format.
void deinterlaceInStrips(DeinterlaceEffect& effect, const ImageView& picture, int format);

} // namespace allplugins
