#include "lxhost/HostLog.h"

#include "lxhost/LineText.h"

namespace lxhost {

namespace {
const char* prefix(LogChannel channel)
{
    switch (channel) {
    case LogChannel::Info: return "info: ";
    case LogChannel::Warning: return "warning: ";
    // A plug-in's own error line is its complaint, not the run's failure: the run goes
    // on, and "error: " stays for a failure of lxhost itself, which always ends the run
    // with a non-zero exit. The plug-in's text, which names it, is kept as it is.
    case LogChannel::Error: return "warning: ";
    case LogChannel::Event: return "event: ";
    case LogChannel::Note: return "note: ";
    }
    return "";
}
} // namespace

HostLog::HostLog(std::FILE* stream) : m_Stream(stream) {}

void HostLog::write(LogChannel channel, const std::string& line)
{
    // A line never spans several output lines (embedded line ends would let one message
    // pass for several), nor carries control characters or bytes that are not text.
    const std::string clean = escapedForLine(line);

    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Suppressed)
        return;
    if (m_Capture)
        m_Lines.push_back({channel, clean});
    if (m_Silent || !m_Stream || (channel == LogChannel::Info && !m_InfoShown))
        return;
    eraseProgressLocked();
    std::fprintf(m_Stream, "%s%s\n", prefix(channel), clean.c_str());
    drawProgressLocked();
    std::fflush(m_Stream);
}

void HostLog::setCapture(bool capture, bool silent)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Capture = capture;
    m_Silent = silent;
}

std::vector<HostLog::Line> HostLog::lines() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Lines;
}

std::vector<std::string> HostLog::lines(LogChannel channel) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<std::string> out;
    for (const Line& l : m_Lines)
        if (l.channel == channel)
            out.push_back(l.text);
    return out;
}

void HostLog::clearLines()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Lines.clear();
}

void HostLog::setInfoShown(bool shown)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_InfoShown = shown;
}

void HostLog::setSuppressed(bool suppressed)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Suppressed = suppressed;
}

void HostLog::setProgress(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Stream)
        return;
    eraseProgressLocked();
    m_Progress = text;
    drawProgressLocked();
    std::fflush(m_Stream);
}

void HostLog::eraseProgressLocked()
{
    if (!m_Progress.empty())
        std::fputs("\r\033[K", m_Stream);
}

void HostLog::drawProgressLocked()
{
    if (!m_Progress.empty())
        std::fputs(m_Progress.c_str(), m_Stream);
}

} // namespace lxhost
