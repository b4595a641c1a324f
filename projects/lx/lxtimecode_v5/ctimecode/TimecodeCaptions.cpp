/*
 * Formats the burn-in's texts in fixed stack buffers and returns them as strings. The clip details
 * are composed twice: once with an empty name to measure the fixed part, then with the name cut to
 * the room left.
 */
#include "TimecodeCaptions.h"

#include <algorithm>

#include "helpers/TextFormat.h"

namespace allplugins::timecode {

namespace {
constexpr int kFramesPerFoot = 16;
constexpr size_t kDetailsCapacity = 255; // characters, terminator included

std::wstring composeDetails(const ClipDetails& d, const std::wstring& name)
{
    const wchar_t* scan = d.progressive ? L"progressive" : L"interlaced /PsF";
    wchar_t text[kDetailsCapacity];
    if (d.frameNumbers) {
        // A start count of 0 and a last frame of 49 give in 1 and out 50.
        const int in = d.start.framesSinceMidnight() + 1;
        formatToBuffer(text, L"\"%ls\" \n%d x %d  %2.2ffps %ls \nin:%d     out:%d \n duration <%d> ", name.c_str(),
                       d.width, d.height, static_cast<double>(d.rate), scan, in, in + d.lastFrame,
                       d.length.framesSinceMidnight());
    } else {
        // Works on a copy, as the start itself is printed too.
        torvane::cTimeCode out = d.start;
        out += d.length;
        out -= 1;
        formatToBuffer(text, L"\"%ls\" \n%d x %d  %2.2ffps %ls \nin %ls     out %ls \nduration <%ls> ", name.c_str(),
                       d.width, d.height, static_cast<double>(d.rate), scan, d.start.toString().c_str(),
                       out.toString().c_str(), d.length.toString().c_str());
    }
    return text;
}
} // namespace

// Frame 100 in feet and frames reads 6+04.
std::wstring timelineCaption(const torvane::cTimeCode& destination, bool frameNumbers, bool feetFrames, int frame)
{
    wchar_t text[255];
    if (feetFrames)
        formatToBuffer(text, L"feet & frames %d+%02d", frame / kFramesPerFoot, frame % kFramesPerFoot);
    else if (frameNumbers)
        formatToBuffer(text, L"Frame Num. %6.6d  ", frame);
    else
        formatToBuffer(text, L"DST. %ls", destination.toString().c_str());
    return text;
}

std::wstring sourceCaption(const torvane::cTimeCode& source)
{
    wchar_t text[255];
    formatToBuffer(text, L"SRC. %ls", source.toString().c_str());
    return text;
}

std::wstring clipDetailsText(const ClipDetails& details)
{
    // The inner minimum keeps the unsigned subtraction from wrapping. A fixed part of 90
    // characters leaves 254 - 90 = 164 for the name.
    const size_t room = kDetailsCapacity - 1 - std::min(kDetailsCapacity - 1, composeDetails(details, L"").size());
    return composeDetails(details, details.name.substr(0, room));
}

} // namespace allplugins::timecode
