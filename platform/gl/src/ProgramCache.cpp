/*
 * Keeps linked programs in a list ordered by last use, newest first, and hands one back with its
 * uniforms as they were when it was kept. use answers 0 for a key it does not hold; keep adds a
 * program and deletes those at the back once the list exceeds its capacity.
 */
#include "lxgl/ProgramCache.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include "UniformSnapshot.h"

namespace lxgl {

std::string ProgramCache::keyOf(const std::vector<std::pair<int, std::string>>& shaders)
{
    // Kind and length before each text, so that no two lists of texts make one key.
    std::string key;
    // A kind 0 text "ab" followed by a kind 1 text "c" gives "v2:abf1:c".
    for (const auto& [kind, text] : shaders) {
        key += kind == 0 ? 'v' : 'f';
        key += std::to_string(text.size());
        key += ':';
        key += text;
    }
    return key;
}

ProgramCache::ProgramCache() = default;
ProgramCache::~ProgramCache() = default;

unsigned ProgramCache::use(const std::string& key)
{
    for (auto entry = m_Entries.begin(); entry != m_Entries.end(); ++entry) {
        if (entry->key != key)
            continue;
        m_Entries.splice(m_Entries.begin(), m_Entries, entry);
        // Must come before restore, which writes into the current program.
        glUseProgram(entry->program);
        entry->uniforms->restore();
        return entry->program;
    }
    return 0;
}

void ProgramCache::keep(const std::string& key, unsigned program)
{
    // The snapshot is read here, so the uniform values of this moment are the ones use brings
    // back.
    m_Entries.push_front(Entry{key, program, std::make_unique<UniformSnapshot>(program)});
    while (m_Entries.size() > kCapacity) {
        glDeleteProgram(m_Entries.back().program);
        m_Entries.pop_back();
    }
}

// Makes no GL call: the program names are dropped, not deleted.
void ProgramCache::forget() { m_Entries.clear(); }

} // namespace lxgl
