/*
 * Formats printf-style messages into stack buffers, tags them with the effect's name and hands
 * them to the host service. Info, error and warning share logTagged and differ only in channel and
 * in whether the text is split; debug tests its switch first and goes straight to send. The
 * service is looked up anew for every line sent.
 */
#include "logging/LXLog.h"

#include <cstdarg>

#include "helpers/TextFormat.h"
#include "module/LXModule.h"

namespace allplugins {

namespace {
enum class Channel { Info, Error, Warning };

void send(Channel channel, const std::wstring& line)
{
    cPtr<tplugin::iTplugin> host = hostPluginService();
    if (!host)
        return;
    switch (channel) {
    case Channel::Info: host->reportInfo(line); break;
    case Channel::Error: host->reportError(line); break;
    case Channel::Warning: host->reportWarning(line); break;
    }
}

// Formats the message, tags it, and hands it on whole or split at line feeds.
void logTagged(Channel channel, bool split, const wchar_t* format, va_list args)
{
    wchar_t message[kLogBufferSize];
    formatToBufferV(message, kLogBufferSize, format, args);
    wchar_t line[kLogBufferSize];
    formatToBufferN(line, kLogBufferSize, L"[LX - %ls] %ls", LXModule::instance().effectName().c_str(), message);
    if (!split) {
        send(channel, line);
        return;
    }
    // The tag is already in front when the text is split, so only the first piece carries it: an
    // info message "a\nb" gives "[LX - name] a" and then "b".
    StringList pieces;
    splitLines(line, pieces, L"\n");
    for (const std::wstring& piece : pieces)
        send(channel, piece);
}
} // namespace

std::atomic<bool> debugLogEnabled{false};

void logInfo(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    logTagged(Channel::Info, true, format, args);
    va_end(args);
}

void logError(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    logTagged(Channel::Error, true, format, args);
    va_end(args);
}

void logWarning(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    logTagged(Channel::Warning, false, format, args);
    va_end(args);
}

void logDebug(const wchar_t* format, ...)
{
    // Tested before any formatting, so a call made while debug is off costs one atomic load;
    // relaxed order is enough because the flag guards no other data.
    if (!debugLogEnabled.load(std::memory_order_relaxed))
        return;
    va_list args;
    va_start(args, format);
    wchar_t message[kLogBufferSize];
    formatToBufferV(message, kLogBufferSize, format, args);
    va_end(args);
    wchar_t line[kLogBufferSize];
    formatToBufferN(line, kLogBufferSize, L"[LX-%ls] %ls", LXModule::instance().effectName().c_str(), message);
    send(Channel::Info, line);
}

} // namespace allplugins
