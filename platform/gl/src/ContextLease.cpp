#include "lxgl/ContextLease.h"

#include <pthread.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include <EGL/egl.h>

#include "ContextHandover.h"
#include "lxgl/EglDisplay.h"
#include "lxos/FrameMemory.h"

namespace lxgl {

struct ContextLease::Slot {
    OffscreenContext context;
    ProgramCache programs;
    TextureStore textures;
    ContextHandover handover;
    // A frame's worth of memory touched once: new memory of a frame's size costs a page
    // fault for every 4 KB the first read-back writes (about 2000 for a 1080p frame), fewer
    // in frame memory, which is offered huge pages.
    lxos::FrameBytes readBack;
    bool kept = false;     // the kept context of a thread (else one lease's own)
    bool leased = false;   // a render call holds it
    bool replace = false;  // could not be brought back: the next acquire makes it anew
    bool orphaned = false; // its thread ended, or the library unloaded, while it was leased

    // Ends the context and, with it, its programs and textures.
    void end()
    {
        programs.forget();
        textures.forget();
        context.destroy();
    }
};

namespace {
using Slot = ContextLease::Slot;

// Every thread's kept context, found through a thread-specific key whose destructor ends
// the context on its thread when the thread ends. The registry itself ends at unload (or
// process exit) and takes the contexts that are left with it. A thread-specific key and
// not a thread_local object: the latter would keep the library loaded for as long as any
// render thread lives.
class Registry {
public:
    Registry()
    {
        // The display first: the driver sets up its own exit handler while the display is
        // made, and handlers run in reverse order, so ending the contexts below runs while
        // the driver is still there.
        processDisplay();
        m_KeyMade = pthread_key_create(&m_Key, &Registry::threadEnded) == 0;
    }

    ~Registry()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_KeyMade)
            pthread_key_delete(m_Key);
        for (auto& [raw, slot] : m_Slots) {
            // Between calls no thread has its kept context current, so it ends here at
            // once. One leased right now belongs to a call the host left running.
            if (slot->leased)
                slot->orphaned = true;
            else
                slot->end();
        }
        m_Slots.clear();
    }

    std::shared_ptr<Slot> slotOfThisThread()
    {
        if (!m_KeyMade)
            return nullptr;
        auto* raw = static_cast<Slot*>(pthread_getspecific(m_Key));
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (raw) {
            auto found = m_Slots.find(raw);
            if (found != m_Slots.end())
                return found->second;
        }
        auto slot = std::make_shared<Slot>();
        slot->kept = true;
        m_Slots.emplace(slot.get(), slot);
        pthread_setspecific(m_Key, slot.get());
        return slot;
    }

    std::mutex& mutex() { return m_Mutex; }

    int keptCount()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        int count = 0;
        for (const auto& [raw, slot] : m_Slots)
            count += slot->context.hasContext() ? 1 : 0;
        return count;
    }

private:
    static void threadEnded(void* raw);

    std::mutex m_Mutex;
    std::unordered_map<Slot*, std::shared_ptr<Slot>> m_Slots;
    pthread_key_t m_Key{};
    bool m_KeyMade = false;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

void Registry::threadEnded(void* raw)
{
    Registry& self = registry();
    std::shared_ptr<Slot> slot;
    {
        std::lock_guard<std::mutex> lock(self.m_Mutex);
        auto found = self.m_Slots.find(static_cast<Slot*>(raw));
        if (found == self.m_Slots.end())
            return;
        slot = found->second;
        self.m_Slots.erase(found);
        if (slot->leased) {
            slot->orphaned = true;
            return;
        }
    }
    slot->end();
    // The thread's own EGL state goes with it.
    eglReleaseThread();
}
} // namespace

bool freshContextPerCall()
{
    const char* value = std::getenv("LX_GL_FRESH_CONTEXT");
    return value && std::strcmp(value, "1") == 0;
}

int keptContextCount() { return registry().keptCount(); }

ContextLease::ContextLease() = default;

ContextLease::~ContextLease() { release(); }

ContextLease::ContextLease(ContextLease&& other) noexcept
    : m_Slot(std::move(other.m_Slot)), m_Thread(other.m_Thread), m_Step(other.m_Step), m_Failure(other.m_Failure)
{}

ContextLease& ContextLease::operator=(ContextLease&& other) noexcept
{
    if (this != &other) {
        release();
        m_Slot = std::move(other.m_Slot);
        m_Thread = other.m_Thread;
        m_Step = other.m_Step;
        m_Failure = other.m_Failure;
    }
    return *this;
}

ContextLease ContextLease::acquire()
{
    ContextLease lease;
    lease.m_Thread = std::this_thread::get_id();
    if (!freshContextPerCall()) {
        Registry& kept = registry();
        std::shared_ptr<Slot> slot = kept.slotOfThisThread();
        bool replace = false;
        if (slot) {
            std::lock_guard<std::mutex> lock(kept.mutex());
            if (!slot->leased) {
                slot->leased = true;
                replace = slot->replace;
                slot->replace = false;
                lease.m_Slot = slot;
            }
        }
        if (replace)
            lease.m_Slot->end();
    }
    if (!lease.m_Slot)
        lease.m_Slot = std::make_shared<Slot>();

    Slot& slot = *lease.m_Slot;
    lease.m_Step = slot.context.createContext();
    if (lease.ok())
        slot.handover.save();
    else
        lease.m_Failure = slot.context.lastFailure();
    return lease;
}

bool ContextLease::isKept() const { return m_Slot && m_Slot->kept; }

OffscreenContext* ContextLease::context() { return m_Slot ? &m_Slot->context : nullptr; }

ProgramCache* ContextLease::programs() { return m_Slot ? &m_Slot->programs : nullptr; }

TextureStore* ContextLease::textures() { return m_Slot ? &m_Slot->textures : nullptr; }

unsigned char* ContextLease::readBackBuffer(size_t bytes)
{
    if (!m_Slot)
        return nullptr;
    if (m_Slot->readBack.size() != bytes) {
        lxos::FrameBytes().swap(m_Slot->readBack); // the old size's block goes first
        m_Slot->readBack.resize(bytes);
    }
    return m_Slot->readBack.data();
}

void ContextLease::release()
{
    if (!m_Slot)
        return;
    std::shared_ptr<Slot> slot = std::move(m_Slot);
    m_Slot = nullptr;
    const bool wasCurrent = ok();
    m_Step = OffscreenContext::Step::Context;
    m_Failure = {};

    // Only the thread that holds the context can bring it back; elsewhere EGL refuses it.
    bool restored = false;
    if (wasCurrent && m_Thread == std::this_thread::get_id() &&
        (slot->context.isCurrent() || slot->context.makeCurrent())) {
        restored = slot->handover.restore();
        slot->context.doneCurrent();
    }
    if (!slot->kept) {
        slot->end();
        return;
    }
    bool orphaned = false;
    {
        std::lock_guard<std::mutex> lock(registry().mutex());
        slot->leased = false;
        slot->replace = !restored;
        orphaned = slot->orphaned;
    }
    if (orphaned)
        slot->end();
}

} // namespace lxgl
