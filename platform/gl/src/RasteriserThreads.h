#pragma once
// llvmpipe starts its threads when the display is initialised, and its rasteriser waits
// for every thread it asked for: one the system refuses (a process or thread limit) leaves
// the first draw waiting for ever. So its thread count is fitted to what the process can
// still start, before the driver reads it.
namespace lxgl {

// When the user has not set LP_NUM_THREADS and the process cannot start the threads
// llvmpipe would start by default, sets LP_NUM_THREADS to as many as fit (0: the driver
// rasterises on the drawing thread). Otherwise the environment is left as it is. Call it
// before the first EGL call of the process.
void fitRasteriserToThreadLimit();

} // namespace lxgl
