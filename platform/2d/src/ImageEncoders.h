#pragma once
// Class identities of the layer's image encoders.
#include <lx2d/ImageCodec.h>

namespace lx2d::detail {

inline constexpr Clsid kPngEncoderId = {0x6c0b3f52u, 0x8d1e, 0x4a57, {0x9b, 0x2f, 0x31, 0xd4, 0x7e, 0x05, 0xa8, 0xc6}};

} // namespace lx2d::detail
