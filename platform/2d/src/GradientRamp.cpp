/*
 * Fills the table with kSteps + 1 evenly spaced samples, both ends included.
 */
#include "GradientRamp.h"

namespace lx2d::detail {

GradientRamp::GradientRamp(const std::function<Px16(double)>& colourAt) : entries_(kSteps + 1)
{
    for (int i = 0; i <= kSteps; ++i)
        entries_[i] = colourAt(double(i) / kSteps);
}

} // namespace lx2d::detail
