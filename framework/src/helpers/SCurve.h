#pragma once

namespace allplugins {

// Smooth step of t = a / b: t * t * (3 - 2t), t not clamped. Logs "sCurve result %f".
float sCurve(float a, float b);

} // namespace allplugins
