#pragma once
// A frame rate to count by. A host or a plug-in instance that reports no rate (0 or below) would leave a time
// without a frame count to divide by: the module's rate stands in, and 25 when that is no rate either.

namespace allplugins {

// The reported rate when it is above 0, else the module rate when that is, else 25.
int usableFrameRate(int reported, int moduleRate);

} // namespace allplugins
