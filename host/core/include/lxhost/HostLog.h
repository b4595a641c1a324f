#pragma once
// The host's log: one line per message on standard error, prefixed "info: " or
// "warning: ", "event: " for the timeline events a plug-in hands the host, or "note: " for
// what the host tells the user about the run itself. A plug-in's error lines are kept on
// their own channel but shown as warnings: nothing logged here ends the run, and "error: "
// is the line of a failure that does (with a non-zero exit). Lines may come from any
// thread; each is written whole. Information lines reach the stream only when asked for
// (setInfoShown); the others always do.
// A progress line shown on a terminal is cleared before a log line and redrawn after it.
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace lxhost {

enum class LogChannel { Info, Warning, Error, Event, Note };

class HostLog {
public:
    explicit HostLog(std::FILE* stream = stderr);

    void info(const std::string& line) { write(LogChannel::Info, line); }
    void warning(const std::string& line) { write(LogChannel::Warning, line); }
    void error(const std::string& line) { write(LogChannel::Error, line); }
    void event(const std::string& line) { write(LogChannel::Event, line); }
    void note(const std::string& line) { write(LogChannel::Note, line); }
    void write(LogChannel channel, const std::string& line);

    // Keeps every line (without its prefix) for later inspection, and optionally stops
    // writing them to the stream.
    void setCapture(bool capture, bool silent = false);
    struct Line {
        LogChannel channel;
        std::string text;
    };
    std::vector<Line> lines() const;
    std::vector<std::string> lines(LogChannel channel) const;
    void clearLines();

    // Whether information lines are written to the stream (they are captured either way).
    // Shown unless turned off: a command line turns them off unless the user asks for them.
    void setInfoShown(bool shown);

    // While suppressed, lines are dropped altogether (used while probing libraries).
    void setSuppressed(bool suppressed);

    // The terminal's progress line (empty to remove it).
    void setProgress(const std::string& text);

private:
    void eraseProgressLocked();
    void drawProgressLocked();

    std::FILE* m_Stream;
    mutable std::mutex m_Mutex;
    bool m_Capture = false;
    bool m_Silent = false;
    bool m_Suppressed = false;
    bool m_InfoShown = true;
    std::vector<Line> m_Lines;
    std::string m_Progress;
};

} // namespace lxhost
