/*
 * Answers requests for the id, name, bases and copy of the class infos of four host interfaces. A
 * name is read from the id's comment, so asking for it also sets up the id. Three interfaces keep
 * their id in a cClassIdSetup and share one lock for first use; iInstance, their base, uses a
 * function-local static instead. As infos hold no data, clones are simply new objects.
 */
#include "tplugin/ClassInfos.h"

#include <mutex>

#include "tplugin/InterfaceIds.h"

namespace tplugin {

namespace {
// Guards the first set-up of every class id in the process (all modules share it, since
// it lives in the kernel library). Recursive, so a set-up may itself ask for an id.
std::recursive_mutex& classSetupGuard()
{
    // Built on the first call, so it is ready even during static initialisation. With one lock for
    // all ids, nested set-ups cannot deadlock over lock order.
    static std::recursive_mutex guard;
    return guard;
}

template <class Info>
cPtr<iClassInfo> newInfo()
{
    return cPtr<iClassInfo>(new Info());
}
} // namespace

cGuid cClassIdSetup::get(const std::function<cGuid()>& makeId)
{
    // Pairs with the exchange below: a thread that sees the marker also sees the finished m_Id.
    if (m_Marker.load(std::memory_order_acquire) != kSetUpMarker) {
        std::lock_guard<std::recursive_mutex> lock(classSetupGuard());
        // Callers that waited for the lock find the marker set here and skip makeId.
        if (m_Marker.load(std::memory_order_acquire) != kSetUpMarker) {
            // makeId must not ask this same object for its id: the marker is still unset and the
            // recursive lock would let it in again, without end.
            m_Id = makeId();
            m_Marker.exchange(kSetUpMarker, std::memory_order_acq_rel);
        }
    }
    return m_Id;
}

// iInstance: made from its text on first use, without the set-up guard.
iInstance::cClassInfo::~cClassInfo() = default;
cGuid iInstance::cClassInfo::getGuid()
{
    static const cGuid id(kInstanceIdText);
    return id;
}
std::wstring iInstance::cClassInfo::getName() { return getGuid().getComment(); }
std::vector<cPtr<iClassInfo>> iInstance::cClassInfo::getBaseClasses() { return {}; }
cPtr<iClassInfo> iInstance::cClassInfo::clone() { return newInfo<iInstance::cClassInfo>(); }

// Each expansion has its own static setup, so marker and id are separate for each interface.
#define LX_INTERFACE_CLASS_INFO(Interface, idText)                                                                     \
    Interface::cClassInfo::~cClassInfo() = default;                                                                    \
    cGuid Interface::cClassInfo::getGuid()                                                                             \
    {                                                                                                                  \
        static cClassIdSetup setup;                                                                                    \
        return setup.get([] { return cGuid(idText); });                                                                \
    }                                                                                                                  \
    std::wstring Interface::cClassInfo::getName() { return getGuid().getComment(); }                                   \
    std::vector<cPtr<iClassInfo>> Interface::cClassInfo::getBaseClasses()                                              \
    {                                                                                                                  \
        return {newInfo<iInstance::cClassInfo>()};                                                                     \
    }                                                                                                                  \
    cPtr<iClassInfo> Interface::cClassInfo::clone() { return newInfo<Interface::cClassInfo>(); }

LX_INTERFACE_CLASS_INFO(iTpluginUI, kTpluginUIIdText)
LX_INTERFACE_CLASS_INFO(iTpluginRender, kTpluginRenderIdText)
LX_INTERFACE_CLASS_INFO(iTplugin, kTpluginIdText)

#undef LX_INTERFACE_CLASS_INFO

} // namespace tplugin
