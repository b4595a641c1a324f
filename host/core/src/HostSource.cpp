/*
 * Serves one clip's frames to the host and to plug-ins from a FrameProvider, through a cache. A
 * request goes through clampLocked, which settles the frame number or throws, and then
 * fetchLocked. beginCall fetches and pins the frames announced for a render; endCall unpins them
 * and lets the provider drop what lies below the frames still needed. m_Mutex guards the provider,
 * the cache and the state of the call, and methods ending in Locked expect it to be held; metadata
 * has a mutex of its own.
 */
#include "lxhost/HostSource.h"

#include <algorithm>

#include "lxhost/BufferFormatConverter.h"
#include "lxhost/HostError.h"
#include "lxhost/HostImage.h"
#include "lxhost/WideText.h"

namespace lxhost {

namespace {
ClipDescription describe(const FrameProvider& provider, const ClipTiming& timing)
{
    ClipDescription d;
    d.width = provider.width();
    d.height = provider.height();
    d.length = provider.length();
    d.name = provider.name();
    d.progressive = provider.progressive();
    d.timing = timing;
    return d;
}
} // namespace

// The format information and the cache size are read from *m_Provider, so m_Provider must be
// declared before m_Info and m_Cache.
HostSource::HostSource(std::unique_ptr<FrameProvider> provider, const ClipTiming& timing,
                       std::shared_ptr<RenderClock> clock, std::shared_ptr<HostLog> log, ClipMetadata metadata)
    : m_Provider(std::move(provider)), m_Info(new ClipFormatInfo(describe(*m_Provider, timing), std::move(clock))),
      m_Log(std::move(log)), m_Metadata(std::move(metadata)), m_Cache(m_Provider->framesWorthCaching())
{}

HostSource::~HostSource() = default;

std::string HostSource::clipName() const { return toUtf8(m_Info->description().name); }

bool HostSource::lengthKnown()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Provider->lengthKnown();
}

// Reaching for a frame can change what the provider knows of its length, so callers copy it to
// m_Info after each reach.
void HostSource::noteLengthLocked() { m_Info->setLength(m_Provider->length()); }

bool HostSource::hasFrame(int n)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const bool exists = m_Provider->reach(n);
    noteLengthLocked();
    return exists;
}

// Returns a frame that can be fetched. In a clip of 100 frames with all kept, 0 becomes 1 and 120
// becomes 100. If frames below 40 were let go, 20 throws and 0 becomes 40. The provider is not
// asked to reach a frame below the first kept one.
int HostSource::clampLocked(int n)
{
    const int first = m_Provider->firstKept();
    const bool exists = n >= first && m_Provider->reach(n);
    noteLengthLocked();
    if (exists)
        return n;
    // Read after reach, so that a length found by reaching is the one used.
    const int last = m_Provider->length();
    // A stream keeps no frame below the lowest one the last render used, nor, with a stated length, below
    // the lowest one preRender lists for a later frame. Giving another frame in its place would render a
    // wrong picture and still end well, so the render stops here.
    if (n >= 1 && n < first) {
        const std::string kept = m_KeptAsPlanned
                                     ? "the lowest one the last render used or preRender lists for a later frame"
                                     : "the lowest one the last render used";
        const std::string advice = m_KeptAsPlanned
                                       ? "give the effect its clip as files"
                                       : "give the clip's length with --length N, or give the clip as files";
        throw HostError("frame " + std::to_string(n) + " of clip '" + clipName() + "' was already let go: a stream " +
                        "keeps frames from " + kept + " (frame " + std::to_string(first) + "); " + advice);
    }
    const int nearest = n < 1 ? first : last;
    if (!m_OutOfRangeReported && m_Log)
        m_Log->warning("frame " + std::to_string(n) + " of clip '" + clipName() + "' is outside 1.." +
                       std::to_string(last) + ": frame " + std::to_string(nearest) +
                       " is used (further frames outside the clip are not reported)");
    m_OutOfRangeReported = true;
    return nearest;
}

// Expects a number that clampLocked has returned. The picture is shared with the cache, not
// copied.
std::shared_ptr<const Picture> HostSource::fetchLocked(int n)
{
    if (auto cached = m_Cache.find(n))
        return cached;
    std::shared_ptr<const Picture> picture = m_Provider->sharedFrame(n);
    m_Cache.insert(n, picture);
    return picture;
}

// Unlike pluginFrame, this lets a HostError through to the caller.
std::shared_ptr<const Picture> HostSource::hostFrame(int n)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return fetchLocked(clampLocked(n));
}

// A HostError does not pass into the plug-in: the first message is kept for takeError and the
// plug-in gets null.
std::shared_ptr<const Picture> HostSource::pluginFrame(int n)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    try {
        const int frame = clampLocked(n);
        // m_Announced holds clamped numbers, so the clamped one is looked up. Between calls it is
        // empty and nothing is checked.
        if (m_CheckAnnounced && m_Announced && !m_Announced->count(frame) && !m_UnannouncedReported) {
            m_UnannouncedReported = true;
            if (m_Log)
                m_Log->warning("frame " + std::to_string(frame) + " of clip '" + clipName() +
                               "' was fetched without being listed by preRender (further such fetches are not "
                               "reported)");
        }
        if (m_InCall)
            m_LowestUsed = std::min(m_LowestUsed.value_or(frame), frame);
        return fetchLocked(frame);
    } catch (const HostError& e) {
        if (!m_Error)
            m_Error = e.what();
        return nullptr;
    }
}

cPtr<tplugin::iImage> HostSource::getImage(int frame, int bufferFormat)
{
    if (!BufferFormatConverter::isKnownCode(bufferFormat)) {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_BadCodesReported.insert(bufferFormat).second && m_Log)
            m_Log->warning("buffer format " + std::to_string(bufferFormat) +
                           " is not one the host serves (0, 1, 16, 256, 272)");
        return cPtr<tplugin::iImage>();
    }
    // pluginFrame has released the mutex when it returns, so the conversion below does not block
    // other requests; the shared pointer keeps the picture alive meanwhile.
    std::shared_ptr<const Picture> picture = pluginFrame(frame);
    if (!picture)
        return cPtr<tplugin::iImage>();
    const int pitch = BufferFormatConverter::pitchFor(bufferFormat, picture->width());
    cPtr<HostImage> image(new HostImage(picture->width(), picture->height(), pitch));
    BufferFormatConverter::exportView(*picture, bufferFormat, image->getPixels(), pitch);
    return cPtr<tplugin::iImage>(image);
}

cPtr<tplugin::iFormatInfo> HostSource::getInfo() { return cPtr<tplugin::iFormatInfo>(m_Info); }

std::wstring HostSource::getMetadata(const torvane::cGuid& set, const std::wstring& key)
{
    // The result is dereferenced unchecked, so sharedValue must give a string even for a key it
    // does not have.
    return *getSharedMetadata(set, key);
}

std::shared_ptr<const std::wstring> HostSource::getSharedMetadata(const torvane::cGuid& set, const std::wstring& key)
{
    std::lock_guard<std::mutex> lock(m_MetadataMutex);
    return m_Metadata.sharedValue(set, key);
}

// Clamping can merge announced frames: 99, 100 and 101 in a clip of 100 give 99 and 100. A
// HostError from clamping goes to the caller.
void HostSource::beginCall(const std::set<int>& announced)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_InCall = true;
    m_LowestUsed.reset();
    std::set<int> frames;
    for (int n : announced) {
        const int frame = clampLocked(n);
        frames.insert(frame);
        // Pinned before it is fetched, so the pin is in place when the frame enters the cache.
        m_Cache.pin(frame);
        fetchLocked(frame);
        m_LowestUsed = std::min(m_LowestUsed.value_or(frame), frame);
    }
    m_Announced = std::move(frames);
}

void HostSource::endCall(std::optional<int> lowestAhead)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Announced.reset();
    m_Cache.unpinAll();
    m_InCall = false;
    if (lowestAhead)
        m_KeptAsPlanned = true;
    // Keeps both the frames just used and those a later frame needs. With 10 as the lowest used, a
    // lowestAhead of 7 releases below 7, while 15 or none releases below 10. If the call used no
    // frame, nothing is released.
    if (m_LowestUsed)
        m_Provider->releaseBelow(std::min(*m_LowestUsed, lowestAhead.value_or(*m_LowestUsed)));
    m_LowestUsed.reset();
}

bool HostSource::letsFramesGo()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Provider->letsFramesGo();
}

int HostSource::firstKept()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Provider->firstKept();
}

void HostSource::releaseBelow(int frame)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Stays set from here on; it picks the wording of the error for a frame already let go.
    m_KeptAsPlanned = true;
    m_Provider->releaseBelow(frame);
}

void HostSource::prepareToHold(int lowest, int highest)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Provider->prepareToHold(lowest, highest);
}

std::optional<std::string> HostSource::takeError()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::optional<std::string> error;
    // The swap empties m_Error, so an error is reported once and the next one can be recorded.
    error.swap(m_Error);
    return error;
}

} // namespace lxhost
