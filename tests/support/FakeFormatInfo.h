/*
 * Supplies the format description that the other test doubles hand out for a clip, a render output
 * or a monitor. It starts as a 64 x 36 progressive picture at 25 fps, and a test changes the
 * fields it cares about before the code under test asks for them.
 */
#pragma once
// Format information with public fields, and a log of the calls made on it.
#include <string>
#include <vector>

#include "torvane/cRefCount.h"
#include "tplugin/iFormatInfo.h"

namespace lxtest {

struct TimeParts {
    int hours = 0, minutes = 0, seconds = 0, frames = 0;
    bool drop = false;
};

class FakeFormatInfo : public tplugin::iFormatInfo, public torvane::cRefCount {
public:
    // Writing this array directly leaves frameSize and rect as they were, which lets a test make
    // them differ; setSize changes all three.
    int imageSize[2] = {64, 36};
    int aspect[2] = {1, 1};
    int frameSize[2] = {64, 36};
    // In the order x, y, width, height.
    int rect[4] = {0, 0, 64, 36};
    int progressive = 1;
    int infoValue = 0;
    bool infoFlag = false;
    TimeParts sourceTimeCode;
    TimeParts destTimeCode;
    TimeParts frameSourceTimeCode;
    TimeParts frameDestTimeCode;
    int sourceLength = 100;
    torvane::eFps rate = torvane::kFps25;
    // Independent of rate: setting one does not alter the other.
    bool flag1001 = false;
    std::wstring name = L"clip";
    // Grows with each getter call and is never emptied here, so a test interested only in later
    // calls clears it first.
    std::vector<std::string> calls;

    void setSize(int width, int height);

    void getImageSize(int& w, int& h) override;
    void getAspect(int& first, int& second) override;
    void getFrameSize(int& w, int& h) override;
    void getRect(int& x, int& y, int& w, int& h) override;
    int getProgressiveScan() override;
    int getInfoValue() override;
    bool getInfoFlag() override;
    void getSourceTimeCode(int& h, int& m, int& s, int& f, bool& drop) override;
    int getSourceLength() override;
    torvane::eFps getFrameRate() override;
    torvane::eFps getFps() override;
    bool getSourceFlag1001() override;
    void getDestTimeCode(int& h, int& m, int& s, int& f, bool& drop) override;
    std::wstring getName() override;
    void getFrameSourceTimeCode(int& h, int& m, int& s, int& f, bool& drop) override;
    void getFrameDestTimeCode(int& h, int& m, int& s, int& f, bool& drop) override;
};

} // namespace lxtest
