#pragma once
// The largest frame the host takes on a side, from any source: --size, the header of a
// PNG file, a picture a plug-in names. A 16384 x 16384 frame at 16 bits is 2 GiB already;
// a header claiming more is refused before anything is allocated for it.

namespace lxhost {

constexpr int kMaxFrameSide = 16384;

} // namespace lxhost
