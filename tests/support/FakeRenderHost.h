#pragma once
// A picture in memory and the render-road host objects over it, for unit tests: a clip
// of frames in one buffer format, a result that copies a frame of it into its output,
// and a render context.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FakeFormatInfo.h"
#include "torvane/cRefCount.h"
#include "tplugin/BufferFormat.h"
#include "tplugin/iImage.h"
#include "tplugin/iSource.h"

namespace lxtest {
using torvane::cPtr;

// Pixels owned by the image (or borrowed from a caller), with a pitch.
class MemoryImage : public tplugin::iImage, public torvane::cRefCount {
public:
    MemoryImage(int width, int height, int bytesPerPixel, int padding = 0);
    MemoryImage(int width, int height, int pitch, unsigned char* borrowed);
    void getSize(int& w, int& h) override
    {
        w = m_Width;
        h = m_Height;
    }
    int getPitch() override { return m_Pitch; }
    unsigned char* getPixels() override { return m_Pixels; }

    unsigned char* row(int y) { return m_Pixels + static_cast<size_t>(y) * m_Pitch; }
    std::vector<unsigned char>& storage() { return m_Storage; }

private:
    int m_Width, m_Height, m_Pitch;
    std::vector<unsigned char> m_Storage;
    unsigned char* m_Pixels;
};

// A clip whose frames are generated on request by a function of (frame, format).
class FakeSource : public tplugin::iSource, public torvane::cRefCount {
public:
    using tMakeFrame = std::function<cPtr<MemoryImage>(int frame, int format)>;
    explicit FakeSource(tMakeFrame make, cPtr<FakeFormatInfo> info = cPtr<FakeFormatInfo>(new FakeFormatInfo()))
        : m_Make(std::move(make)), m_Info(std::move(info))
    {}
    cPtr<tplugin::iImage> getImage(int frame, int format) override;
    cPtr<tplugin::iFormatInfo> getInfo() override { return m_Info; }
    std::wstring getMetadata(const torvane::cGuid& set, const std::wstring& key) override;

    cPtr<FakeFormatInfo> info() { return m_Info; }
    std::map<std::wstring, std::wstring> metadata; // by key, any set
    std::vector<std::pair<int, int>> requests;     // (frame, format) asked for

private:
    tMakeFrame m_Make;
    cPtr<FakeFormatInfo> m_Info;
};

// The output of a render call: one image per buffer format asked for (tests choose the
// formats they use); copyInputCurrFrameToOutputTile fills the output of the last asked
// format, or of the default format, from the source.
class FakeResult : public tplugin::iResult, public torvane::cRefCount {
public:
    FakeResult(int width, int height, int format = tplugin::kBufferRGBA8);
    cPtr<tplugin::iImage> getImage(int format) override;
    cPtr<tplugin::iFormatInfo> getInfo() override { return m_Info; }
    void copyInputCurrFrameToOutputTile(cPtr<tplugin::iSource> input, int frame) override;

    cPtr<MemoryImage> output() { return m_Output; }
    cPtr<FakeFormatInfo> info() { return m_Info; }
    bool noImage = false;
    std::vector<int> copiedFrames;
    std::vector<int> formatsAsked;

private:
    int m_Format;
    cPtr<MemoryImage> m_Output;
    cPtr<FakeFormatInfo> m_Info;
};

class FakeContext : public tplugin::iSourceContext, public torvane::cRefCount {
public:
    explicit FakeContext(cPtr<tplugin::iSource> main) : m_Main(std::move(main)) {}
    cPtr<tplugin::iSource> getMainInput() override { return m_Main; }
    cPtr<tplugin::iSource> getClip(const std::wstring& name) override
    {
        auto it = clips.find(name);
        return it == clips.end() ? cPtr<tplugin::iSource>() : it->second;
    }
    std::map<std::wstring, cPtr<tplugin::iSource>> clips;

private:
    cPtr<tplugin::iSource> m_Main;
};

} // namespace lxtest
