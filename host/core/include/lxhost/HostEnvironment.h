#pragma once
// What the host sets up once before it loads any plug-in: its log, its service (log
// channels and worker pool) registered with the process's factory under the iTplugin id,
// the keyboard and beep hooks, and the watch on instance ends. Destroying it withdraws
// the service and ends the worker threads.
#include "lxhost/KitTypes.h"
#include <memory>

#include "lxhost/HostLog.h"
#include "lxhost/HostService.h"
#include "lxhost/InstanceTracker.h"
#include "lxhost/KeyboardHooks.h"
#include "tplugin/iFactory.h"

namespace lxhost {

class HostEnvironment {
public:
    // Throws HostError when the worker threads cannot all be started.
    explicit HostEnvironment(int workers, std::shared_ptr<HostLog> log = std::make_shared<HostLog>());
    ~HostEnvironment();
    HostEnvironment(const HostEnvironment&) = delete;
    HostEnvironment& operator=(const HostEnvironment&) = delete;

    HostLog& log() { return *m_Log; }
    const std::shared_ptr<HostLog>& sharedLog() const { return m_Log; }
    HostService& service() { return *m_Service; }
    KeyboardHooks& keyboard() { return m_Keyboard; }
    InstanceTracker& instances() { return m_Instances; }

    // One worker a core (at most kMaxWorkers).
    static int defaultWorkerCount();
    // More workers than this gain nothing on any machine the host runs on, and a mistyped
    // count would start threads until the system refuses them.
    static constexpr int kMaxWorkers = 256;

private:
    std::shared_ptr<HostLog> m_Log;
    cPtr<HostService> m_Service;
    cPtr<tplugin::cGuard> m_Registration;
    KeyboardHooks m_Keyboard;
    InstanceTracker m_Instances;
};

} // namespace lxhost
