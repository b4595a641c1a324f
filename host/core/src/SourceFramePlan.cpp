#include "lxhost/SourceFramePlan.h"

#include <algorithm>
#include <limits>
#include <string>

#include "lxhost/OutOfMemory.h"

namespace lxhost {

SourceFramePlan::SourceFramePlan(int first, int last, int clipLength)
    : m_First(first), m_Last(last), m_Length(clipLength)
{}

int SourceFramePlan::clamp(int frame) const { return std::clamp(frame, 1, std::max(m_Length, 1)); }

SourceFramePlan::Window SourceFramePlan::workOut(int from, const Ask& ask, int keptFrom, int readUpTo, int holdThrough)
{
    const size_t count = static_cast<size_t>(m_Last) - static_cast<size_t>(m_First) + 1;
    makingOrOutOfMemory([&] { return "the plan of the source frames of " + std::to_string(count) + " output frames"; },
                        [&] { m_LowestFrom.resize(count); });
    // What the clip keeps while output frame n renders: from the lowest frame that frame n - 1
    // (at the start, n) or a later one asks for; everything it held while a press is to come.
    const auto keptWhile = [&](int n) {
        return n - 1 >= holdThrough ? std::max(keptFrom, lowestFrom(std::max(n - 1, from))) : keptFrom;
    };
    // While output frame n renders, the clip holds from keptWhile(n) up to the highest frame read
    // by then (frames below the kept ones are dropped as they are read). What it keeps never
    // falls as n grows, so the widest of these is the widest [keptWhile(n), highest frame n
    // asks for], or what was read before the first of them.
    Window widest;
    const auto consider = [&](int n, int highest) {
        const Window held{keptWhile(n), highest};
        if (held.frames() >= widest.frames())
            widest = held;
    };
    // Asked from the last frame back, so that each answer completes the lowest frame asked from
    // there on; the window of frame n is known once frame n - 1 has answered.
    int highestOfNext = 0;
    for (int m = m_Last; m >= from; --m) {
        const std::set<int> frames = ask(m);
        const int lowest = frames.empty() ? m : clamp(std::min(*frames.begin(), m));
        const size_t i = static_cast<size_t>(m - m_First);
        m_LowestFrom[i] = m == m_Last ? lowest : std::min(lowest, m_LowestFrom[i + 1]);
        if (m < m_Last)
            consider(m + 1, highestOfNext);
        highestOfNext = frames.empty() ? m : std::max(m, clamp(*frames.rbegin()));
    }
    consider(from, std::max(highestOfNext, readUpTo));
    return widest;
}

int SourceFramePlan::lowestFrom(int n) const
{
    if (n > m_Last)
        return std::numeric_limits<int>::max();
    return m_LowestFrom[static_cast<size_t>(std::max(n, m_First) - m_First)];
}

} // namespace lxhost
