#pragma once
// Format and time information of a clip, or of the render result (which has the main
// input's format). Pixel aspect 1:1; the rect is the whole picture; the info value is 0
// and the info flag false.
#include <atomic>
#include <memory>
#include <string>

#include "lxhost/ClipTiming.h"
#include "lxhost/RenderClock.h"
#include "torvane/cRefCount.h"
#include "tplugin/iFormatInfo.h"

namespace lxhost {

struct ClipDescription {
    int width = 0;
    int height = 0;
    int length = 0; // when the clip was opened; a stream's grows (ClipFormatInfo::setLength)
    std::wstring name;
    bool progressive = true;
    ClipTiming timing;
};

class ClipFormatInfo : public tplugin::iFormatInfo, public torvane::cRefCount {
public:
    ClipFormatInfo(ClipDescription description, std::shared_ptr<RenderClock> clock);

    void getImageSize(int& width, int& height) override;
    void getAspect(int& first, int& second) override;
    void getFrameSize(int& width, int& height) override;
    void getRect(int& x, int& y, int& width, int& height) override;
    int getProgressiveScan() override;
    int getInfoValue() override;
    bool getInfoFlag() override;
    void getSourceTimeCode(int& hours, int& minutes, int& seconds, int& frames, bool& drop) override;
    int getSourceLength() override;
    torvane::eFps getFrameRate() override;
    torvane::eFps getFps() override;
    bool getSourceFlag1001() override;
    void getDestTimeCode(int& hours, int& minutes, int& seconds, int& frames, bool& drop) override;
    std::wstring getName() override;
    void getFrameSourceTimeCode(int& hours, int& minutes, int& seconds, int& frames, bool& drop) override;
    void getFrameDestTimeCode(int& hours, int& minutes, int& seconds, int& frames, bool& drop) override;

    const ClipDescription& description() const { return m_Description; }
    // The length as known now: a clip read from a stream learns it as it reads.
    void setLength(int length) { m_Length = length; }
    int length() const { return m_Length; }

private:
    ClipDescription m_Description;
    std::atomic<int> m_Length;
    std::shared_ptr<RenderClock> m_Clock;
};

} // namespace lxhost
