#pragma once
// Frame-rate meter of a render object: times frames with the high-resolution counter and
// keeps the last 100 frame durations.
#include <cstdint>
#include <functional>

namespace allplugins {

class FpsMeter {
public:
    using tTicks = std::function<int64_t()>;
    static constexpr int kRingSize = 100;

    // Reads the counter frequency once. The clock is the system's unless one is given.
    FpsMeter();
    FpsMeter(tTicks counter, tTicks frequency);

    // Start of a frame: the counter now.
    void markStart();
    // End of a frame: keeps its duration in the ring, computes the rates and writes
    // "FPS: %.1f AVG: %.1f" to the debug log.
    void markEnd();

    double lastRate() const { return m_LastRate; }
    // Frames a second over the ring entries that hold a duration; 0 when none does.
    double averageRate() const;
    int nextIndex() const { return m_Index; }
    double duration(int index) const { return m_Durations[index]; }

private:
    double m_Durations[kRingSize];
    int m_Index = 0;
    int64_t m_Frequency;
    int64_t m_StartTick = 0;
    int64_t m_EndTick = 0;
    double m_LastRate = 0.0;
    tTicks m_Counter;
};

} // namespace allplugins
