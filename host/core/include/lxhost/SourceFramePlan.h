#pragma once
// Which source frames the output frames of a render will ask for, worked out before they are
// rendered. A clip that lets frames go (a stream) may drop a frame only once no later output
// frame needs it, and an effect that plays backwards needs at its first output frame the last
// source frame, and at its last output frame the first: the host learns this only by asking the
// effect (preRender) for every output frame ahead.
//
// A stream keeps every frame from the lowest one it must keep, so the plan keeps, for each
// output frame of the range, the lowest source frame that it or a later one asks for: one int
// an output frame, however long the clip.
#include <functional>
#include <set>
#include <vector>

namespace lxhost {

class SourceFramePlan {
public:
    // The source frames output frame m asks for, m among them.
    using Ask = std::function<std::set<int>(int m)>;

    // The frames held at once: lowest..highest.
    struct Window {
        int lowest = 1;
        int highest = 0;
        int frames() const { return highest >= lowest ? highest - lowest + 1 : 0; }
    };

    // A render of output frames first..last over a clip of clipLength frames (a frame asked
    // for outside 1..clipLength is served as the nearest one).
    SourceFramePlan(int first, int last, int clipLength);

    // Asks for output frames from..last, once each, and answers the most frames the clip holds at
    // once while they are rendered. Now it holds frames from keptFrom and has read up to readUpTo;
    // it lets go the frames below lowestFrom(from) before output frame from, and those below
    // lowestFrom(n) after each output frame n, but nothing before output frame holdThrough has
    // been rendered. Throws HostError when the plan's memory cannot be had.
    Window workOut(int from, const Ask& ask, int keptFrom, int readUpTo, int holdThrough);

    // The lowest source frame that output frame n or a later one of the range asks for; past the
    // range's last frame, the largest int. Valid from the frame workOut began with.
    int lowestFrom(int n) const;

    int first() const { return m_First; }
    int last() const { return m_Last; }

private:
    int clamp(int frame) const;

    int m_First;
    int m_Last;
    int m_Length;
    std::vector<int> m_LowestFrom; // by output frame - first
};

} // namespace lxhost
