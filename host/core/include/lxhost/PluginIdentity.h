#pragma once
// Who a loaded plug-in is: its file, its deliverable name (the file name without ".so"),
// the developer and effect names from its class ids' comments, its two class ids, and the
// one-line description of what it does when the library offers one.
#include <string>

#include "torvane/cGuid.h"

namespace lxhost {

struct PluginIdentity {
    std::string path;
    std::string deliverable;
    std::wstring developerName;
    std::wstring effectName;
    torvane::cGuid uiClassId;
    torvane::cGuid renderClassId;
    std::string description; // UTF-8; empty when the library has none

    // Reads "DeveloperName:<...> EffectName:<...>"; false when the comment has neither.
    static bool parseComment(const std::wstring& comment, std::wstring& developer, std::wstring& effect);
    static std::string deliverableOf(const std::string& path);
};

} // namespace lxhost
