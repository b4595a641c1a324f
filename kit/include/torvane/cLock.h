#pragma once
#include <mutex>

namespace torvane {

// Recursive lock: the thread that holds it may take it again.
class cLock {
public:
    cLock() = default;
    cLock(const cLock&) = delete;
    cLock& operator=(const cLock&) = delete;

    void lock() { m_Mutex.lock(); }
    void unlock() { m_Mutex.unlock(); }
    bool tryLock() { return m_Mutex.try_lock(); }

private:
    std::recursive_mutex m_Mutex;
};

// Holds a cLock for the lifetime of the scope, released on every exit.
class cLockScope {
public:
    explicit cLockScope(cLock& lock) : m_Lock(lock) { m_Lock.lock(); }
    ~cLockScope() { m_Lock.unlock(); }
    cLockScope(const cLockScope&) = delete;
    cLockScope& operator=(const cLockScope&) = delete;

private:
    cLock& m_Lock;
};

} // namespace torvane
