#pragma once
#include <string>

#include "torvane/Export.h"
#include "torvane/cTimeCode.h"

namespace tplugin {
using torvane::eFps;

// Format and time information of a clip, of the render result or of the monitor.
class TORVANE_API iFormatInfo {
public:
    virtual ~iFormatInfo();
    virtual void getImageSize(int& width, int& height) = 0;
    virtual void getAspect(int& first, int& second) = 0;
    virtual void getFrameSize(int& width, int& height) = 0;
    virtual void getRect(int& x, int& y, int& width, int& height) = 0;
    virtual int getProgressiveScan() = 0; // non-zero for progressive
    virtual int getInfoValue() = 0;
    virtual bool getInfoFlag() = 0;
    virtual void getSourceTimeCode(int& hours, int& minutes, int& seconds, int& frames, bool& drop) = 0;
    virtual int getSourceLength() = 0;
    virtual eFps getFrameRate() = 0;
    virtual eFps getFps() = 0;
    virtual bool getSourceFlag1001() = 0;
    virtual void getDestTimeCode(int& hours, int& minutes, int& seconds, int& frames, bool& drop) = 0;
    virtual std::wstring getName() = 0;
    // Time codes of the frame being rendered, on the source and on the timeline.
    virtual void getFrameSourceTimeCode(int& hours, int& minutes, int& seconds, int& frames, bool& drop) = 0;
    virtual void getFrameDestTimeCode(int& hours, int& minutes, int& seconds, int& frames, bool& drop) = 0;
};

} // namespace tplugin
