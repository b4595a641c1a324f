#include "cTimerUI.h"

#include "FontMenu.h"
#include "LookButtons.h"
#include "TimerKeys.h"
#include "TimerWindow.h"
#include "helpers/NumberConversions.h"
#include "helpers/TextFormat.h"
#include "logging/LXLog.h"
#include "shared/LXSharedData.h"

namespace allplugins {

namespace {

// The family menu that the initial letter fills, beside the initial; the page's own "Page10W_CFontName" lists the
// families of "A".
constexpr const wchar_t* kFontMenuControl = L"Page10W_FontNameC";

// "<frames> Frames. = <seconds>:<frames>": the seconds two wide with no digit for 0, the frames at least two
// digits, as "40 Frames. =  1:15" at 25 frames a second.
std::wstring durationText(std::int64_t start, std::int64_t end, int frameRate)
{
    const std::int64_t frames = end - start;
    // A rate the host has not given (0 or less) counts as 25, as the clock counts it.
    const std::int64_t rate = frameRate > 0 ? frameRate : 25;
    wchar_t text[100];
    formatToBuffer(text, L"%lld Frames. = %2.0lld:%0.2lld", static_cast<long long>(frames),
                   static_cast<long long>(frames / rate), static_cast<long long>(frames % rate));
    return text;
}

} // namespace

void cTimerUI::onParamChange(const std::wstring& key)
{
    LXBasePluginUI::onParamChange(key);
    logDebug(L"onParamChange");
    if (!m_Params)
        return;
    if (key == timer::kFontInitial)
        updateFontList();
    if (pressLookButton(m_Looks, m_Params, key) == LookPress::Applied)
        updateFontList();
    m_ShadowPads.follow(*m_Params, key);
    keepFadesApart(key);
    setRangeFromCurrentFrame(key);
    if (m_Monitor)
        m_Monitor->refresh();
    recordShadowOffsets();
    refreshXYControls(L"");
}

void cTimerUI::keepFadesApart(const std::wstring& key)
{
    if (key != timer::kFadeIn && key != timer::kFadeOut)
        return;
    LXSharedData* shared = getSharedData();
    const TimerWindow window = readTimerWindow(*m_Params, 1.0f,
                                               static_cast<float>(shared ? shared->getSourceLength() : 0));
    const std::int64_t fadeIn = truncToInt(m_Params->getFloat(timer::kFadeIn, 0.0f));
    const std::int64_t fadeOut = truncToInt(m_Params->getFloat(timer::kFadeOut, 0.0f)); // negative
    // The fade-in ends one frame before the fade-out begins, and the other way round.
    if (key == timer::kFadeIn && window.first() + fadeIn >= window.last() + fadeOut)
        m_Params->setFloat(timer::kFadeIn, static_cast<float>(fadeOut - window.first() + window.last() - 1));
    if (key == timer::kFadeOut && window.last() + fadeOut <= window.first() + fadeIn)
        m_Params->setFloat(timer::kFadeOut, static_cast<float>(fadeIn - window.last() + window.first() + 1));
}

void cTimerUI::setRangeFromCurrentFrame(const std::wstring& key)
{
    const bool setIn = key == timer::kSetIn, setOut = key == timer::kSetOut, setAll = key == timer::kSetAll;
    if (!setIn && !setOut && !setAll)
        return;
    LXSharedData* shared = getSharedData();
    const int clipLength = shared ? shared->getSourceLength() : 0;
    const int frameRate = shared ? shared->getFps() : 25;
    const TimerWindow window = readTimerWindow(*m_Params, 1.0f, static_cast<float>(clipLength));
    int start = window.start, end = window.end;
    // The other end moves with the new one when it would lie on the wrong side, so that the range is never empty
    // and the count never runs backwards.
    if (setIn) {
        start = m_CurrentFrame;
        end = std::max(end, start);
    } else if (setOut) {
        end = m_CurrentFrame;
        start = std::min(start, end);
    } else {
        start = 1;
        end = clipLength;
    }
    m_Params->setFloat(timer::kStartTime, static_cast<float>(start));
    m_Params->setFloat(timer::kEndTime, static_cast<float>(end));
    m_Params->setString(timer::kDuration, durationText(start, end, frameRate));
}

void cTimerUI::updateFontList()
{
    if (!m_Params)
        return;
    refillFontMenu(*m_Params, m_Monitor ? m_Monitor->getUiBuilder() : cPtr<tplugin::iUiBuilder>(), kFontMenuControl,
                   {2.0f, 1.0f, 10.0f, 1.0f});
}

void cTimerUI::recordShadowOffsets()
{
    if (m_Params)
        m_ShadowPads.record(*m_Params);
}

} // namespace allplugins
