#pragma once
// The linked GLSL programs of one context, by the texts they were built from. A program
// taken again is handed over as a program just linked would be: every uniform holds the
// value it had right after linking, whatever an earlier render call set.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lxgl/Export.h"

namespace lxgl {

class UniformSnapshot;

class LXGL_API ProgramCache {
public:
    // Programs kept at most; the one used longest ago goes first. Shader texts are fixed in
    // every effect, so a process holds a few; the bound only matters for texts made anew.
    static constexpr size_t kCapacity = 32;

    // The key of a program: its shaders' kinds and texts, in the order they are attached.
    static std::string keyOf(const std::vector<std::pair<int, std::string>>& shaders);

    ProgramCache();
    ~ProgramCache();
    ProgramCache(const ProgramCache&) = delete;
    ProgramCache& operator=(const ProgramCache&) = delete;

    // The program kept under the key, made the current program with its uniforms put back
    // to their values after linking (the context must be current); 0 when none is kept.
    unsigned use(const std::string& key);
    // Keeps a program the caller has just linked (and made current) under the key, with
    // its uniforms' values as they are now. Beyond the capacity, the program used longest
    // ago is deleted (the context must be current).
    void keep(const std::string& key, unsigned program);
    // Forgets every program without GL calls: for a context that is gone, with its objects.
    void forget();

    size_t size() const { return m_Entries.size(); }

private:
    struct Entry {
        std::string key;
        unsigned program = 0;
        std::unique_ptr<UniformSnapshot> uniforms;
    };
    // Most recently used first.
    std::list<Entry> m_Entries;
};

} // namespace lxgl
