#pragma once
// The clips of a render call: the main input, and extra clips by the name of the clip
// selector that chooses them (--clip NAME=SRC).
#include "lxhost/KitTypes.h"
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "lxhost/HostSource.h"
#include "tplugin/iSource.h"

namespace lxhost {

class HostSourceContext : public tplugin::iSourceContext, public torvane::cRefCount {
public:
    explicit HostSourceContext(cPtr<HostSource> main) : m_Main(std::move(main)) {}

    cPtr<tplugin::iSource> getMainInput() override { return cPtr<tplugin::iSource>(m_Main); }
    cPtr<tplugin::iSource> getClip(const std::wstring& clipSelectorName) override
    {
        auto it = m_Clips.find(clipSelectorName);
        return it == m_Clips.end() ? cPtr<tplugin::iSource>() : cPtr<tplugin::iSource>(it->second);
    }

    void addClip(const std::wstring& name, cPtr<HostSource> clip) { m_Clips[name] = std::move(clip); }
    const std::map<std::wstring, cPtr<HostSource>>& clips() const { return m_Clips; }
    // Each extra clip once (a clip is found under several names).
    std::vector<cPtr<HostSource>> distinctClips() const
    {
        std::vector<cPtr<HostSource>> out;
        for (const auto& [name, clip] : m_Clips)
            if (std::find(out.begin(), out.end(), clip) == out.end())
                out.push_back(clip);
        return out;
    }
    const cPtr<HostSource>& main() const { return m_Main; }

private:
    cPtr<HostSource> m_Main;
    std::map<std::wstring, cPtr<HostSource>> m_Clips;
};

} // namespace lxhost
