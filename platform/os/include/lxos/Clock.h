#pragma once
#include <cstdint>

namespace lxos {

// High-resolution monotonic counter, in ticks of performanceFrequency() a second.
int64_t performanceCounter();
int64_t performanceFrequency();

} // namespace lxos
