/*
 * Keeps pictures by frame number and drops the least recently used ones beyond the capacity, which
 * pinned frames do not count against. The map and the recency list, newest first, must name the
 * same frames.
 */
#include "lxhost/FrameCache.h"

#include <algorithm>

namespace lxhost {

std::shared_ptr<const Picture> FrameCache::find(int frame)
{
    auto it = m_Frames.find(frame);
    if (it == m_Frames.end())
        return nullptr;
    m_Recent.remove(frame);
    m_Recent.push_front(frame);
    return it->second;
}

void FrameCache::insert(int frame, std::shared_ptr<const Picture> picture)
{
    m_Frames[frame] = std::move(picture);
    m_Recent.remove(frame);
    m_Recent.push_front(frame);
    trim();
}

void FrameCache::unpinAll()
{
    m_Pinned.clear();
    trim();
}

void FrameCache::trim()
{
    size_t unpinned = 0;
    for (auto& [frame, picture] : m_Frames)
        if (!m_Pinned.count(frame))
            ++unpinned;
    for (auto it = m_Recent.rbegin(); unpinned > m_Capacity && it != m_Recent.rend();) {
        const int frame = *it;
        if (m_Pinned.count(frame)) {
            ++it;
            continue;
        }
        m_Frames.erase(frame);
        // A reverse iterator's base lies one element further on, hence std::next before erasing;
        // the rebuilt iterator continues with the next newer frame.
        it = std::make_reverse_iterator(m_Recent.erase(std::next(it).base()));
        --unpinned;
    }
}

} // namespace lxhost
