#pragma once
#include <string>

#include "torvane/cGuid.h"
#include "torvane/cPtr.h"
#include "tplugin/iFormatInfo.h"
#include "tplugin/iImage.h"

namespace tplugin {
using torvane::cGuid;
using torvane::cPtr;

// A clip.
class TORVANE_API iSource {
public:
    virtual ~iSource();
    virtual cPtr<iImage> getImage(int frame, int bufferFormat) = 0;
    virtual cPtr<iFormatInfo> getInfo() = 0;
    // The value of a key in one metadata set of the clip; "allKeys" answers every key
    // of the set joined by ";".
    virtual std::wstring getMetadata(const cGuid& set, const std::wstring& key) = 0;
};

// The clips of one render call.
class TORVANE_API iSourceContext {
public:
    virtual ~iSourceContext();
    virtual cPtr<iSource> getMainInput() = 0;
    virtual cPtr<iSource> getClip(const std::wstring& clipSelectorName) = 0;
};

// The output of one render call.
class TORVANE_API iResult {
public:
    virtual ~iResult();
    // The output picture in a buffer format; writing its pixels changes the output.
    virtual cPtr<iImage> getImage(int bufferFormat) = 0;
    virtual cPtr<iFormatInfo> getInfo() = 0;
    // Afterwards the output holds that frame of the input.
    virtual void copyInputCurrFrameToOutputTile(cPtr<iSource> input, int frame) = 0;
};

} // namespace tplugin
