/*
 * Turns counter ticks into frame durations in seconds and averages them over a ring, where -1
 * marks a slot not yet filled. markEnd measures from the tick that markStart last stored.
 */
#include "render/FpsMeter.h"

#include "logging/LXLog.h"
#include "lxos/Clock.h"

namespace allplugins {

FpsMeter::FpsMeter() : FpsMeter(lxos::performanceCounter, lxos::performanceFrequency) {}

FpsMeter::FpsMeter(tTicks counter, tTicks frequency) : m_Frequency(frequency()), m_Counter(std::move(counter))
{
    for (double& entry : m_Durations)
        entry = -1.0;
}

void FpsMeter::markStart() { m_StartTick = m_Counter(); }

void FpsMeter::markEnd()
{
    m_EndTick = m_Counter();
    const double ticks = static_cast<double>(m_EndTick - m_StartTick);
    const double frequency = static_cast<double>(m_Frequency);
    m_LastRate = frequency / ticks;
    m_Durations[m_Index] = ticks / frequency;
    // After slot 99 the index returns to 0 and the oldest duration is overwritten.
    m_Index = (m_Index + 1) % kRingSize;
    logDebug(L"FPS: %.1f AVG: %.1f", m_LastRate, averageRate());
}

double FpsMeter::averageRate() const
{
    int count = 0;
    double sum = 0.0;
    for (double entry : m_Durations) {
        if (entry >= 0.0) {
            ++count;
            sum += entry;
        }
    }
    // Frames of 0.01 s and 0.03 s give 2 / 0.04 = 50.
    return count > 0 ? count / sum : 0.0;
}

} // namespace allplugins
