#pragma once
// Conversions of stored parameter values (floats the host keeps with a project, or that a
// user typed) to integers and bytes. A plain cast of a float outside an integer's range,
// or of a NaN, is undefined behaviour; these give a defined value for every input, so a
// damaged or hostile project can never make a render call misbehave.
#include <cstdint>

namespace allplugins {

// Truncated toward zero and held within the type's range; not a number gives 0.
int truncToInt(double value);
std::int64_t truncToInt64(double value);

// An alpha or a blend of 0..255 as one byte: truncated toward zero and clamped, so that
// 255 percent of an opacity does not wrap round to a faint value; not a number gives 0.
std::uint8_t alphaByte(double value);

// A stored value held within the range its page's slider gives (a hand-edited project or a
// host's typed value can lie far outside it, where an effect's formula runs to a black or
// white frame); not a number gives the fallback.
float heldWithin(float value, float minimum, float maximum, float fallback);

} // namespace allplugins
