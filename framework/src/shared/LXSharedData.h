#pragma once
// What the framework learns from the host about picture formats and time, shared by
// the user-interface and render objects of one plug-in. Setters, the clip-name list and
// the time, rate, length and flag getters take the lock; the format getters read without
// it (their values are written before the readers of the same instance run).
#include <string>

#include "helpers/StringList.h"
#include "torvane/cLock.h"
#include "torvane/cPtr.h"
#include "torvane/cTimeCode.h"
#include "tplugin/cTpluginTimeLineEvent.h"
#include "tplugin/iFormatInfo.h"

namespace allplugins {
using torvane::cPtr;
using torvane::cTimeCode;

class LXSharedData {
public:
    LXSharedData();
    LXSharedData(const LXSharedData&) = delete;
    LXSharedData& operator=(const LXSharedData&) = delete;

    void setInputInfo(const cPtr<tplugin::iFormatInfo>& info);
    void setOutputInfo(const cPtr<tplugin::iFormatInfo>& info);
    // Frame rate back to 25 and the clip names emptied; nothing else changes.
    void reset();
    void addClipName(const std::wstring& name);
    // Logs the host's timeline events and appends the demonstration event "LXEVent".
    void setTimeLineData(tplugin::tTimeLineEventList& events);

    int getFps();
    cTimeCode getSourceTimeCode();
    cTimeCode getDestTimeCode();
    bool getSourceFlag1001();
    bool isSourceDropFrame();
    bool isDestDropFrame();
    int getSourceLength();
    StringList getClipNames();

    void getInputRect(int& x, int& y, int& width, int& height) const;
    int getInputInfoValue() const { return m_Input.infoValue; }
    void getInputFrameSize(int& width, int& height) const;
    void getInputImageSize(int& width, int& height) const;
    void getInputAspect(int& first, int& second) const;
    int getInputProgressiveScan() const { return m_Input.progressiveScan; }
    bool getInputInfoFlag() const { return m_Input.infoFlag; }

    void getOutputRect(int& x, int& y, int& width, int& height) const;
    int getOutputInfoValue() const { return m_Output.infoValue; }
    void getOutputFrameSize(int& width, int& height) const;
    void getOutputImageSize(int& width, int& height) const;
    void getOutputAspect(int& first, int& second) const;
    int getOutputProgressiveScan() const { return m_Output.progressiveScan; }
    bool getOutputInfoFlag() const { return m_Output.infoFlag; }

private:
    struct FormatBlock {
        int rect[4] = {0, 0, 0, 0};
        int infoValue = 0;
        int frameSize[2] = {0, 0};
        int imageSize[2] = {0, 0};
        int aspect[2] = {0, 0};
        int progressiveScan = 0;
        bool infoFlag = false;
    };
    static void readBlock(tplugin::iFormatInfo& info, FormatBlock& block);

    cTimeCode m_SourceTimeCode;
    cTimeCode m_DestTimeCode;
    int m_SourceLength = 0;
    bool m_SourceDropFrame = false;
    bool m_DestDropFrame = false;
    bool m_SourceFlag1001 = false;
    int m_FrameRate = 25;
    torvane::cLock m_Lock;
    StringList m_ClipNames;
    FormatBlock m_Input;
    FormatBlock m_Output;
};

// The plug-in's own shared data, created (and reset) on first use, safely against
// concurrent first calls, and kept until the library unloads.
LXSharedData& moduleSharedData();
// The same instance, or null while nothing has created it.
LXSharedData* existingModuleSharedData();

} // namespace allplugins
