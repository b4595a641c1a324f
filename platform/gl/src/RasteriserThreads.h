#pragma once
// llvmpipe reads its thread count when the display is initialised and starts its threads
// with the first context: a rasteriser of that many threads, and a compute pool of as many
// beside them. Its rasteriser waits for every thread it asked for: one the system refuses
// (a limit on the user's threads, or on the address space their stacks take) leaves the
// first draw waiting for ever. So its thread count is fitted to what the process can still
// start, unless the user has set LP_NUM_THREADS.
namespace lxgl {

// Before the first EGL call of the process: when the user has not set LP_NUM_THREADS and
// the process cannot start the threads llvmpipe would start by default, sets
// LP_NUM_THREADS to as many as fit (0: the driver rasterises on the drawing thread).
// Otherwise the environment is left as it is.
void fitRasteriserToThreadLimit();

// Once the display is initialised (the driver is mapped, and has read its thread count),
// under a limit on the address space: the rasteriser threads that fit beside the driver's
// own memory, when that is fewer than the driver was given; -1 when the driver's count
// fits (or the user chose it). The display must then be initialised again with
// LP_NUM_THREADS set to the answer (setRasteriserThreads).
long rasteriserThreadsForAddressSpace();
void setRasteriserThreads(long threads);

} // namespace lxgl
