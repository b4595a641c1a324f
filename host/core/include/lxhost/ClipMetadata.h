#pragma once
// A clip's metadata: sets named by GUID, each holding text values by key, read from a
// JSON sidecar file:
//
//   { "{7e3c0b92-d4f6-4a1b-b2e8-30c1f9a4d6e7}": { "Camera": "A", "Lens": "35mm" },
//     "{08CD10AE-375E-47c5-9801-E89E24CFC619}": { "Originator": "Studio 2" } }
//
// Numbers and booleans count as their JSON text. The key "allKeys" answers the set's keys
// in file order joined by ";", unless the file gives "allKeys" itself. An unknown set or
// key answers the empty text. A key given twice keeps its first place and its last value; a
// set given twice under the same text holds what the last one gives.
//
// The file must be a regular file of at most kMaxFileBytes; loading takes time in proportion
// to its keys.
//
// Values stay in UTF-8 as the file gives them. A value's wide text is made the first time it
// is asked for as a shared text and kept, one object for as long as the value is unchanged,
// so that a value of megabytes shown on every frame is converted once.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "torvane/cGuid.h"

namespace lxhost {

class ClipMetadata {
public:
    static constexpr uint64_t kMaxFileBytes = 64u << 20; // 64 MiB

    ClipMetadata() = default;
    // Throws HostError naming the file and the fault.
    static ClipMetadata load(const std::string& path);
    static ClipMetadata parse(const std::string& jsonText, const std::string& origin);

    // The value converted afresh.
    std::wstring value(const torvane::cGuid& set, const std::wstring& key) const;
    // The same text, converted on the first request and kept: the same object until set()
    // changes the value (or, for the set's own list of keys, adds a key). Never null. Keeps
    // what it made, so its callers take turns (HostSource holds a lock).
    std::shared_ptr<const std::wstring> sharedValue(const torvane::cGuid& set, const std::wstring& key);
    void set(const torvane::cGuid& set, const std::wstring& key, const std::wstring& value);
    bool empty() const { return m_Sets.empty(); }

private:
    // Keys and values in UTF-8, as the file gives them: a set read from a file is taken over
    // whole, its index with it. Only the values asked for as shared texts are held wide too.
    struct Set {
        std::vector<std::pair<std::string, std::string>> entries;             // in the order first given
        std::unordered_map<std::string, size_t> index;                        // key -> its entry
        std::unordered_map<size_t, std::shared_ptr<const std::wstring>> wide; // entry -> its wide text
        std::shared_ptr<const std::wstring> joinedKeysWide;                   // once asked for
    };
    static void setUtf8(Set& entries, std::string key, std::string value);
    // What a key names in a set: one of its entries, the set's joined keys, or nothing (the empty text).
    struct Place {
        enum Kind { Nothing, Entry, JoinedKeys } kind = Nothing;
        size_t entry = 0;
    };
    static Place place(const Set& entries, const std::wstring& key);
    static std::string joinedKeys(const Set& entries);

    std::map<torvane::cGuid, Set> m_Sets;
};

} // namespace lxhost
