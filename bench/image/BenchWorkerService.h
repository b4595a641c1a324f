#pragma once
// A host service with a pool of persistent worker threads, registered with the process's
// factory for the benchmark's lifetime, so that tiled runs measure the work and not the
// start of threads.
#include <memory>

namespace lxbench {

class ScopedWorkerService {
public:
    explicit ScopedWorkerService(int workers);
    ~ScopedWorkerService();
    ScopedWorkerService(const ScopedWorkerService&) = delete;
    ScopedWorkerService& operator=(const ScopedWorkerService&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace lxbench
