/*
 * Counts finished frames and shows the count and the average rate since construction as a progress
 * line in the log. finish() replaces that line with a closing note; if it was not called, the
 * destructor clears the line.
 */
#include "lxhost/ProgressMeter.h"

#include <cstdio>

namespace lxhost {

ProgressMeter::ProgressMeter(HostLog& log, int total, bool enabled)
    : m_Log(log), m_Total(total), m_Enabled(enabled), m_Start(std::chrono::steady_clock::now())
{}

ProgressMeter::~ProgressMeter()
{
    if (m_Enabled && !m_Finished)
        m_Log.setProgress("");
}

void ProgressMeter::frameDone()
{
    // Counted even when the meter is disabled or the total is 1; only the display is skipped.
    ++m_Done;
    if (!m_Enabled || m_Total == 1)
        return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    const double rate = seconds > 0 ? m_Done / seconds : 0.0;
    char line[96];
    // A total of 0 or less leaves the "/total" part out.
    if (m_Total > 0)
        std::snprintf(line, sizeof line, "frame %d/%d  %.1f fps", m_Done, m_Total, rate);
    else
        std::snprintf(line, sizeof line, "frame %d  %.1f fps", m_Done, rate);
    m_Log.setProgress(line);
}

void ProgressMeter::finish()
{
    if (!m_Enabled || m_Finished)
        return;
    // Set so that a second finish() adds no second note and the destructor does not clear the line
    // again.
    m_Finished = true;
    m_Log.setProgress("");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    char line[128];
    std::snprintf(line, sizeof line, "rendered %d frame%s in %.2f s (%.1f fps)", m_Done, m_Done == 1 ? "" : "s",
                  seconds, seconds > 0 ? m_Done / seconds : 0.0);
    // The host's word on the run, not a plug-in's information: shown without -v.
    m_Log.note(line);
}

} // namespace lxhost
