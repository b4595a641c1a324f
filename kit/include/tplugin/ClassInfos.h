#pragma once
#include <atomic>
#include <cstdint>
#include <functional>

#include "torvane/cRefCount.h"
#include "tplugin/iInstance.h"
#include "tplugin/iTplugin.h"
#include "tplugin/iTpluginRender.h"
#include "tplugin/iTpluginUI.h"

namespace tplugin {

// Once-per-class set-up of a class id. The first caller makes the id while concurrent
// first callers wait; afterwards the id is read without any lock.
class TORVANE_API cClassIdSetup {
public:
    static constexpr uint32_t kSetUpMarker = 0x7FBDE80F;

    // The cached id; on first use, makeId is called once (under the process-wide set-up
    // guard) and its result kept. An exception from makeId leaves the id unset.
    cGuid get(const std::function<cGuid()>& makeId);
    uint32_t marker() const noexcept { return m_Marker.load(); }

private:
    std::atomic<uint32_t> m_Marker{0};
    cGuid m_Id;
};

// The class infos of the host interfaces: each holds no data and answers from the
// interface's id text (iInstance's has no base; the others name iInstance as theirs).
#define TPLUGIN_INTERFACE_CLASS_INFO(Interface)                                                                        \
    class TORVANE_API Interface::cClassInfo : public iClassInfo, public torvane::cRefCount {                           \
    public:                                                                                                            \
        ~cClassInfo() override;                                                                                        \
        cGuid getGuid() override;                                                                                      \
        std::wstring getName() override;                                                                               \
        std::vector<cPtr<iClassInfo>> getBaseClasses() override;                                                       \
        cPtr<iClassInfo> clone() override;                                                                             \
    };

TPLUGIN_INTERFACE_CLASS_INFO(iInstance)
TPLUGIN_INTERFACE_CLASS_INFO(iTpluginUI)
TPLUGIN_INTERFACE_CLASS_INFO(iTpluginRender)
TPLUGIN_INTERFACE_CLASS_INFO(iTplugin)

#undef TPLUGIN_INTERFACE_CLASS_INFO

} // namespace tplugin
