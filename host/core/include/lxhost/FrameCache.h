#pragma once
// Decoded frames of one clip. Frames announced for the render call in progress are
// pinned; others are kept while there is room, least recently used going first.
#include <list>
#include <map>
#include <memory>
#include <set>

#include "lxhost/Picture.h"

namespace lxhost {

class FrameCache {
public:
    explicit FrameCache(size_t unpinnedCapacity = 6) : m_Capacity(unpinnedCapacity) {}

    std::shared_ptr<const Picture> find(int frame);
    void insert(int frame, std::shared_ptr<const Picture> picture);
    void pin(int frame) { m_Pinned.insert(frame); }
    void unpinAll();
    size_t size() const { return m_Frames.size(); }

private:
    void trim();

    size_t m_Capacity;
    std::map<int, std::shared_ptr<const Picture>> m_Frames;
    std::list<int> m_Recent; // most recent first
    std::set<int> m_Pinned;
};

} // namespace lxhost
