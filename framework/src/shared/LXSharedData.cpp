/*
 * Keeps the latest picture formats, time codes, source length and clip names that the host
 * reports, so that the plug-in's objects can ask for them later. The input side fills only its
 * format block, while the output side also supplies the frame rate, both time codes and the source
 * length. One instance for the whole module is made on demand by moduleSharedData;
 * existingModuleSharedData merely looks for it.
 */
#include "shared/LXSharedData.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "logging/LXLog.h"

namespace allplugins {

LXSharedData::LXSharedData() = default;

// Takes no lock itself: both callers hold m_Lock while the block is filled. The rectangle is
// stored as x, y, width, height, the order in which the rect getters hand it out.
void LXSharedData::readBlock(tplugin::iFormatInfo& info, FormatBlock& block)
{
    info.getRect(block.rect[0], block.rect[1], block.rect[2], block.rect[3]);
    block.infoValue = info.getInfoValue();
    info.getFrameSize(block.frameSize[0], block.frameSize[1]);
    info.getImageSize(block.imageSize[0], block.imageSize[1]);
    info.getAspect(block.aspect[0], block.aspect[1]);
    block.progressiveScan = info.getProgressiveScan();
    block.infoFlag = info.getInfoFlag();
}

void LXSharedData::setInputInfo(const cPtr<tplugin::iFormatInfo>& info)
{
    torvane::cLockScope lock(m_Lock);
    readBlock(*info, m_Input);
}

void LXSharedData::setOutputInfo(const cPtr<tplugin::iFormatInfo>& info)
{
    torvane::cLockScope lock(m_Lock);
    readBlock(*info, m_Output);

    // The rate has to be read before the time codes, because both are built with it.
    m_FrameRate = static_cast<int>(info->getFrameRate());
    logDebug(L"LXSharedData::setOutputInfo %f", static_cast<double>(m_FrameRate));
    const auto fps = static_cast<torvane::eFps>(m_FrameRate);

    int h = 0, m = 0, s = 0, f = 0;
    bool drop = false;
    info->getSourceTimeCode(h, m, s, f, drop);
    m_SourceTimeCode = cTimeCode(h, m, s, f, fps, drop);
    m_SourceDropFrame = drop;

    m_SourceLength = info->getSourceLength();
    m_SourceFlag1001 = info->getSourceFlag1001();

    // Cleared again so that a destination time code the host leaves unset comes out as zero
    // instead of repeating the source's values.
    h = m = s = f = 0;
    drop = false;
    info->getDestTimeCode(h, m, s, f, drop);
    m_DestTimeCode = cTimeCode(h, m, s, f, fps, drop);
    m_DestDropFrame = drop;
}

void LXSharedData::reset()
{
    torvane::cLockScope lock(m_Lock);
    m_FrameRate = 25;
    m_ClipNames.clear();
}

// Names keep the order in which they are added, and duplicates are not filtered: adding one name
// twice lists it twice until reset empties the list.
void LXSharedData::addClipName(const std::wstring& name)
{
    torvane::cLockScope lock(m_Lock);
    m_ClipNames.push_back(name);
}

void LXSharedData::setTimeLineData(tplugin::tTimeLineEventList& events)
{
    torvane::cLockScope lock(m_Lock);
    logInfo(L"setTimeLineData called");
    logInfo(L"timeLineEventList length %d", static_cast<int>(events.size()));
    for (const auto& event : events) {
        if (!event)
            continue;
        logInfo(L"-----timeLineEvent %ls----", event->getName().c_str());
        logInfo(L"StartTime %d Endtime %d", event->getStartFrame(), event->getEndFrame());
        logInfo(L"FadeUp %d FadeDown %d", event->getFadeUp(), event->getFadeDown());
    }
    // Appended after the loop, so neither the logged length nor the logged events include it, and
    // the list does not grow while it is being walked.
    events.push_back(
        cPtr<tplugin::cTpluginTimeLineEvent>(new tplugin::cTpluginTimeLineEvent(L"LXEVent", 10, 50, 0, 0)));
}

// The lock covers one getter call only. Between getFps and getSourceTimeCode another thread may
// run setOutputInfo, so the two results can belong to different updates.
int LXSharedData::getFps()
{
    torvane::cLockScope lock(m_Lock);
    return m_FrameRate;
}

cTimeCode LXSharedData::getSourceTimeCode()
{
    torvane::cLockScope lock(m_Lock);
    return m_SourceTimeCode;
}

cTimeCode LXSharedData::getDestTimeCode()
{
    torvane::cLockScope lock(m_Lock);
    return m_DestTimeCode;
}

bool LXSharedData::getSourceFlag1001()
{
    torvane::cLockScope lock(m_Lock);
    return m_SourceFlag1001;
}

bool LXSharedData::isSourceDropFrame()
{
    torvane::cLockScope lock(m_Lock);
    return m_SourceDropFrame;
}

bool LXSharedData::isDestDropFrame()
{
    torvane::cLockScope lock(m_Lock);
    return m_DestDropFrame;
}

int LXSharedData::getSourceLength()
{
    torvane::cLockScope lock(m_Lock);
    return m_SourceLength;
}

// Returns a copy made under the lock, so the caller can walk it while other threads add names;
// later additions do not show up in it.
StringList LXSharedData::getClipNames()
{
    torvane::cLockScope lock(m_Lock);
    return m_ClipNames;
}

void LXSharedData::getInputRect(int& x, int& y, int& width, int& height) const
{
    x = m_Input.rect[0];
    y = m_Input.rect[1];
    width = m_Input.rect[2];
    height = m_Input.rect[3];
}
void LXSharedData::getInputFrameSize(int& width, int& height) const
{
    width = m_Input.frameSize[0];
    height = m_Input.frameSize[1];
}
void LXSharedData::getInputImageSize(int& width, int& height) const
{
    width = m_Input.imageSize[0];
    height = m_Input.imageSize[1];
}
// Both values are 0 until setInputInfo has run, so check the second before dividing by it.
void LXSharedData::getInputAspect(int& first, int& second) const
{
    first = m_Input.aspect[0];
    second = m_Input.aspect[1];
}
void LXSharedData::getOutputRect(int& x, int& y, int& width, int& height) const
{
    x = m_Output.rect[0];
    y = m_Output.rect[1];
    width = m_Output.rect[2];
    height = m_Output.rect[3];
}
void LXSharedData::getOutputFrameSize(int& width, int& height) const
{
    width = m_Output.frameSize[0];
    height = m_Output.frameSize[1];
}
void LXSharedData::getOutputImageSize(int& width, int& height) const
{
    width = m_Output.imageSize[0];
    height = m_Output.imageSize[1];
}
void LXSharedData::getOutputAspect(int& first, int& second) const
{
    first = m_Output.aspect[0];
    second = m_Output.aspect[1];
}

namespace {
std::mutex gModuleSharedMutex;
std::atomic<LXSharedData*> gModuleShared{nullptr};
// Owns the instance so that it goes when the library is unloaded.
struct ModuleSharedOwner {
    // The exchange leaves null behind, so a later existingModuleSharedData finds nothing instead
    // of a deleted object. References from moduleSharedData end here too.
    ~ModuleSharedOwner() { delete gModuleShared.exchange(nullptr); }
} gModuleSharedOwner;
} // namespace

LXSharedData& moduleSharedData()
{
    if (LXSharedData* existing = gModuleShared.load(std::memory_order_acquire))
        return *existing;
    std::lock_guard<std::mutex> lock(gModuleSharedMutex);
    // Looks again under the mutex: if two threads both found null above, the second to get the
    // lock must take the first one's instance, not create another.
    if (LXSharedData* existing = gModuleShared.load(std::memory_order_acquire))
        return *existing;
    auto created = std::make_unique<LXSharedData>();
    created->reset();
    // Published only after reset. The release store pairs with the acquire loads, so a thread that
    // sees the pointer without taking the mutex also sees a fully built object.
    gModuleShared.store(created.get(), std::memory_order_release);
    return *created.release();
}

LXSharedData* existingModuleSharedData() { return gModuleShared.load(std::memory_order_acquire); }

} // namespace allplugins
