#pragma once
// A clip as plug-ins see it (iSource): pictures of frames 1..N in any buffer format,
// its format info, and its metadata, also as shared texts (iSourceSharedMetadata) that are
// converted once and handed out again while the value is unchanged.
//
// A frame asked for outside 1..N gets the nearest frame; the first such request of a clip
// is reported in one warning (a still picture used as an extra clip would otherwise warn on
// every frame). A clip read from a stream learns N as it reads, and lets frames go: after
// each render call it keeps only the frames from the lowest one that call used, or, where the
// host knows which frames later calls ask for, from the lowest one of those if that is lower
// (a frame asked for below the frames kept stops the render).
//
// The frames that preRender listed are fetched and held before the render call; on the
// main input, a frame fetched during a call without having been listed is served and
// reported once. A picture that cannot be produced during a plug-in call is handed out as
// none, and the failure is kept for the host to report after the call.
#include "lxhost/KitTypes.h"
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "lxhost/ClipFormatInfo.h"
#include "lxhost/ClipMetadata.h"
#include "lxhost/FrameCache.h"
#include "lxhost/FrameProvider.h"
#include "lxhost/HostLog.h"
#include "tplugin/iSource.h"

namespace lxhost {

class HostSource : public tplugin::iSource, public tplugin::iSourceSharedMetadata, public torvane::cRefCount {
public:
    HostSource(std::unique_ptr<FrameProvider> provider, const ClipTiming& timing, std::shared_ptr<RenderClock> clock,
               std::shared_ptr<HostLog> log, ClipMetadata metadata = ClipMetadata());
    ~HostSource() override;

    // iSource
    cPtr<tplugin::iImage> getImage(int frame, int bufferFormat) override;
    cPtr<tplugin::iFormatInfo> getInfo() override;
    std::wstring getMetadata(const torvane::cGuid& set, const std::wstring& key) override;
    // iSourceSharedMetadata
    std::shared_ptr<const std::wstring> getSharedMetadata(const torvane::cGuid& set, const std::wstring& key) override;

    const ClipDescription& description() const { return m_Info->description(); }
    // The length as known now (see FrameProvider::length).
    int length() const { return m_Info->length(); }
    bool lengthKnown();
    cPtr<ClipFormatInfo> formatInfo() const { return m_Info; }
    // The metadata itself, to be given or changed while no plug-in call runs.
    ClipMetadata& metadata() { return m_Metadata; }

    // Whether frame n exists (a stream reads as far as that). Throws HostError.
    bool hasFrame(int n);
    // The picture of frame n (clamped, with a warning), for the host itself; throws
    // HostError when it cannot be produced.
    std::shared_ptr<const Picture> hostFrame(int n);
    // The same for a plug-in's request: none on failure (see takeError).
    std::shared_ptr<const Picture> pluginFrame(int n);

    // Before a render call: fetches and holds the listed frames (HostError on failure).
    // After it: lets them go, and lets a stream drop the frames below the lowest one used and
    // below lowestAhead, the lowest frame a later call asks for when the host knows it.
    void beginCall(const std::set<int>& announced);
    void endCall(std::optional<int> lowestAhead = std::nullopt);

    // Whether the clip lets frames go (a stream): see SourceFramePlan.
    bool letsFramesGo();
    int firstKept();
    // Lets a stream drop the frames below this one before a render call: no call asks for them.
    void releaseBelow(int frame);
    // A render will hold frames lowest..highest at once: HostError when the clip cannot.
    void prepareToHold(int lowest, int highest);
    // Report fetches of frames that preRender did not list (the main input).
    void setCheckAnnounced(bool check) { m_CheckAnnounced = check; }

    // The first failure met during plug-in calls, once.
    std::optional<std::string> takeError();

private:
    int clampLocked(int n);
    std::shared_ptr<const Picture> fetchLocked(int n);
    void noteLengthLocked();
    std::string clipName() const;

    std::unique_ptr<FrameProvider> m_Provider;
    cPtr<ClipFormatInfo> m_Info;
    std::shared_ptr<HostLog> m_Log;
    // The metadata keeps the wide texts it hands out: one caller at a time, under a lock of its
    // own so that a value never waits for a frame being read.
    std::mutex m_MetadataMutex;
    ClipMetadata m_Metadata;

    std::mutex m_Mutex;
    FrameCache m_Cache;
    bool m_OutOfRangeReported = false;
    std::set<int> m_BadCodesReported;
    std::optional<std::set<int>> m_Announced;
    bool m_InCall = false;
    std::optional<int> m_LowestUsed; // in the render call under way
    bool m_CheckAnnounced = false;
    bool m_UnannouncedReported = false;
    bool m_KeptAsPlanned = false; // frames are let go as the host planned, not only as calls used them
    std::optional<std::string> m_Error;
};

} // namespace lxhost
