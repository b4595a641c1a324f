// The timer's timeline events: the counting range named after its length and direction, and its holds.
#include "TimerKeys.h"
#include "cTimerUI.h"
#include "helpers/NumberConversions.h"
#include "helpers/TextFormat.h"
#include "tplugin/cTpluginTimeLineEvent.h"

namespace allplugins {

namespace {

void append(tplugin::tTimeLineEventList& events, const std::wstring& name, std::int64_t start, std::int64_t end,
            std::int64_t fadeUp, std::int64_t fadeDown)
{
    // Frames are summed in 64 bits and held within an int, so that no stored value wraps an event round.
    events.push_back(cPtr<tplugin::cTpluginTimeLineEvent>(new tplugin::cTpluginTimeLineEvent(
        name, truncToInt(static_cast<double>(start)), truncToInt(static_cast<double>(end)),
        truncToInt(static_cast<double>(fadeUp)), truncToInt(static_cast<double>(fadeDown)))));
}

} // namespace

// Appends the count first, then the end hold and the start hold if switched on; without a
// parameter set, events and flag stay as passed in.
void cTimerUI::publishTimelineEvents(tplugin::tTimeLineEventList& events, bool& flag)
{
    if (!m_Params)
        return;
    tplugin::iParameterSet& p = *m_Params;
    const std::int64_t start = truncToInt(p.getFloat(timer::kStartTime, 0.0f));
    const std::int64_t end = truncToInt(p.getFloat(timer::kEndTime, 50.0f));
    const std::int64_t fadeIn = truncToInt(p.getFloat(timer::kFadeIn, 0.0f));
    // Stored as a negative count, so -10 becomes a fade of 10 frames; widening before the minus
    // keeps the lowest int from overflowing.
    const std::int64_t fadeOut = -static_cast<std::int64_t>(truncToInt(p.getFloat(timer::kFadeOut, 0.0f)));
    const bool holdEnd = p.getBool(timer::kHoldEnd, false);
    const bool holdStart = p.getBool(timer::kHoldStart, false);

    wchar_t name[50];
    formatToBuffer(name, p.getBool(timer::kCountUp, true) ? L"* %lld frames time UP" : L"* %lld frames time DOWN",
                   static_cast<long long>(end - start));
    p.setString(timer::kEventName, name);
    // A hold takes over the fade on its side, so the count stays at full strength where the two
    // meet.
    append(events, name, start, end, holdStart ? 0 : fadeIn, holdEnd ? 0 : fadeOut);
    flag = false;

    if (holdEnd) {
        const std::wstring hold = L"HOLD----->";
        p.setString(timer::kEventNameHoldEnd, hold);
        // Starts on the frame after the count: an end of 999 and a length of 15 give 1000 to 1014,
        // 15 frames with both ends.
        append(events, hold, end + 1, end + truncToInt(p.getFloat(timer::kHoldEndLength, 0.0f)), 0, fadeOut);
        flag = false;
    }
    if (holdStart) {
        const std::wstring hold = L"<-----HOLD";
        p.setString(timer::kEventNameHoldStart, hold);
        // The length is negative: a start of 1 and a length of -15 give -14 to 0, ending just
        // before the count.
        append(events, hold, start + truncToInt(p.getFloat(timer::kHoldStartLength, 0.0f)), start - 1, fadeIn, 0);
        flag = false;
    }
}

} // namespace allplugins
