/*
 * Gives access by number to the frames of a raw BGRA stream that can be read only once, reading on
 * just as far as a request needs. The frames used last stay in memory; others move to equal-sized
 * slots of a temporary spool file and are read back when wanted. Frames count from 1, and those
 * below m_First are given up for good by releaseBelow(), which frees their slots for later frames.
 * prepareToHold() can be called beforehand to learn whether a range fits within the spool's limit.
 */
#include "lxhost/RawStreamClip.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "lxhost/HostError.h"
#include "lxhost/OutOfMemory.h"
#include "lxhost/TemporaryFiles.h"

namespace lxhost {

namespace {
std::string spoolFolder()
{
    const char* dir = std::getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
}

// Reads up to size bytes, fewer only at the end of the stream.
size_t readFully(int fd, uint8_t* data, size_t size, const std::string& what)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw HostError("cannot read " + what + ": " + std::strerror(errno));
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return done;
}
} // namespace

// An unset variable gives no value, which leaves the limit to openSpool(); a set but empty one is
// refused. "512M" has three digits and shift 20, so it gives 536870912 bytes, while "10KB" is
// refused for having more than one character after the digits.
std::optional<uint64_t> RawStreamClip::limitFromEnvironment()
{
    const char* text = std::getenv("LX_SPOOL_LIMIT");
    if (!text)
        return std::nullopt;
    const std::string value = text;
    const auto refuse = [&] {
        return HostError("LX_SPOOL_LIMIT '" + value + "': expected the bytes the spool may hold, a whole number " +
                         "with K, M or G after it for KiB, MiB or GiB");
    };
    size_t digits = 0;
    uint64_t bytes = 0;
    for (; digits < value.size() && value[digits] >= '0' && value[digits] <= '9'; ++digits) {
        // Leaves room for the multiplication by 10 and a last digit of up to 9, so the sum below
        // cannot wrap.
        if (bytes > (std::numeric_limits<uint64_t>::max() - 9) / 10)
            throw refuse();
        bytes = bytes * 10 + static_cast<uint64_t>(value[digits] - '0');
    }
    if (digits == 0 || value.size() > digits + 1)
        throw refuse();
    int shift = 0;
    if (value.size() == digits + 1) {
        switch (value[digits]) {
        case 'K':
        case 'k': shift = 10; break;
        case 'M':
        case 'm': shift = 20; break;
        case 'G':
        case 'g': shift = 30; break;
        default: throw refuse();
        }
    }
    // Compared before shifting, since bits shifted out at the top would be lost without notice.
    // With G the largest number accepted is 17179869183.
    if (bytes > (std::numeric_limits<uint64_t>::max() >> shift))
        throw refuse();
    return bytes << shift;
}

RawStreamClip::RawStreamClip(int fd, int width, int height, std::optional<int> statedLength, std::string streamName)
    : m_Fd(fd), m_Width(width), m_Height(height),
      m_FrameBytes(4u * static_cast<size_t>(width) * static_cast<size_t>(height)), m_Stated(statedLength),
      m_StreamName(std::move(streamName)), m_Limit(limitFromEnvironment())
{
    if (m_Limit)
        m_LimitOrigin = "LX_SPOOL_LIMIT";
}

// Only the spool is closed here; the input descriptor is left open.
RawStreamClip::~RawStreamClip()
{
    if (m_Spool >= 0)
        ::close(m_Spool);
}

// Without a stated length this is the number of frames read so far, so it can grow until the
// stream has ended.
int RawStreamClip::length() const { return m_Stated ? *m_Stated : m_Read; }

// Reads on until frame n has been read or the stream ends. A number outside the stated length is
// answered without reading, which could otherwise block on a pipe. True means that n was read, not
// that it is still held.
bool RawStreamClip::reach(int n)
{
    if (n < 1 || (m_Stated && n > *m_Stated))
        return false;
    while (m_Read < n && !m_Ended)
        readNext();
    return n <= m_Read;
}

// A spare picture still has its old pixels, so the caller must overwrite all of them.
std::shared_ptr<Picture> RawStreamClip::blankPicture()
{
    if (!m_Spare.empty()) {
        std::shared_ptr<Picture> picture = std::move(m_Spare.back());
        m_Spare.pop_back();
        return picture;
    }
    return makingOrOutOfMemory([&] { return "a " + frameSizeText(m_Width, m_Height) + " frame of the raw input"; },
                               [&] { return std::make_shared<Picture>(m_Width, m_Height, false); });
}

// Callers must move their pointer in: a copy left behind would make the count 2 and the picture
// would not be reused. At most two spares are kept here, and other pictures are simply let go.
void RawStreamClip::recycle(std::shared_ptr<const Picture> picture)
{
    // Reused only when nobody else holds it; a fresh picture costs more than the reading.
    if (picture.use_count() == 1 && m_Spare.size() < 2)
        m_Spare.push_back(std::const_pointer_cast<Picture>(std::move(picture)));
}

void RawStreamClip::readNext()
{
    std::shared_ptr<Picture> picture = blankPicture();
    const size_t got = readFully(m_Fd, picture->bytes(), m_FrameBytes, m_StreamName);
    const std::string size = std::to_string(m_Width) + "x" + std::to_string(m_Height);
    // The stream ended on a frame boundary. That is a normal end only if at least one frame came
    // and no length was stated; reach() does not read past a stated length, so ending here means
    // too few frames.
    if (got == 0) {
        m_Ended = true;
        m_Spare.push_back(std::move(picture));
        if (m_Read == 0)
            throw HostError(m_StreamName + " holds no frames (expected raw " + size + " BGRA frames)");
        if (m_Stated)
            throw HostError(m_StreamName + " ended after " + std::to_string(m_Read) + " frames, but --length gives " +
                            std::to_string(*m_Stated));
        return;
    }
    if (got < m_FrameBytes) {
        // Set before throwing, so that a later reach() does not try to read on from the middle of
        // a frame.
        m_Ended = true;
        throw HostError(m_StreamName + " ends within frame " + std::to_string(m_Read + 1) + ": " + std::to_string(got) +
                        " bytes of the " + std::to_string(m_FrameBytes) + " of a raw " + size + " BGRA frame");
    }
    ++m_Read;
    // releaseBelow() may have raised m_First past the frames read so far.
    if (m_Read < m_First) {
        // Let go before it was read: only read on the way to the frames kept.
        recycle(std::move(picture));
        return;
    }
    m_InMemory[m_Read] = Held{std::move(picture), ++m_Tick};
    spillIfNeeded();
}

std::shared_ptr<const Picture> RawStreamClip::sharedFrame(int n)
{
    // The lower bound is tested first, so that asking for a released frame does not read the
    // stream further.
    if (n < m_First || !reach(n))
        throw HostError("frame " + std::to_string(n) + " of " + m_StreamName + " is not held (frames " +
                        std::to_string(m_First) + "-" + std::to_string(m_Read) + " are)");
    auto held = m_InMemory.find(n);
    if (held != m_InMemory.end()) {
        held->second.lastUse = ++m_Tick;
        return held->second.picture;
    }
    std::shared_ptr<const Picture> picture = readBack(n);
    // The slot stays in m_Spooled, so this frame can leave memory again without a second write.
    // Its new tick makes it the last choice for eviction.
    m_InMemory[n] = Held{picture, ++m_Tick};
    spillIfNeeded();
    return picture;
}

void RawStreamClip::spillIfNeeded()
{
    while (m_InMemory.size() > kFramesInMemory) {
        // The frame used longest ago goes to the spool: an effect that lags behind (a
        // pause that continued) wants the oldest and the newest, not those between.
        auto victim = m_InMemory.begin();
        for (auto it = m_InMemory.begin(); it != m_InMemory.end(); ++it)
            if (it->second.lastUse < victim->second.lastUse)
                victim = it;
        const int frame = victim->first;
        // Written out before it leaves m_InMemory, where spill() looks it up. If spill() throws,
        // the frame is still in memory.
        if (!m_Spooled.count(frame))
            spill(frame);
        std::shared_ptr<const Picture> picture = std::move(victim->second.picture);
        m_InMemory.erase(victim);
        recycle(std::move(picture));
    }
}

void RawStreamClip::openSpool()
{
    const std::string folder = spoolFolder();
    // A file without a name where the system offers it, else one unnamed at once: either
    // way nothing is left behind, whatever ends the process.
    int spool = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (spool < 0) {
        std::string name = folder + "/lxhost-spool.XXXXXX";
        spool = TemporaryFiles::create(name);
        if (spool < 0)
            throw HostError("cannot make a spool file for " + m_StreamName + " in '" + folder +
                            "': " + std::strerror(errno));
        TemporaryFiles::remove(name);
    }
    if (!m_Limit) {
        // Half of what is free now: the rest stays for the output and whatever else shares the folder.
        struct statvfs fs {};
        if (::fstatvfs(spool, &fs) != 0) {
            // Saved because close() may change errno.
            const int error = errno;
            ::close(spool);
            throw HostError("cannot learn the free space of '" + folder + "' for the spool of " + m_StreamName + ": " +
                            std::strerror(error) + " (LX_SPOOL_LIMIT sets the limit instead)");
        }
        // Settled once, as the spool stays open: 1000000 free blocks of 4096 bytes give a limit of
        // 2048000000 bytes.
        m_Limit = static_cast<uint64_t>(fs.f_bavail) * static_cast<uint64_t>(fs.f_frsize) / 2;
        m_LimitOrigin = "half the space free in '" + folder + "' when it started";
    }
    // Assigned only when the limit is known too, so an open spool implies that m_Limit has a
    // value.
    m_Spool = spool;
}

void RawStreamClip::spill(int frame)
{
    if (m_Spool < 0)
        openSpool();
    // Slots are numbered from 0, so m_Slots is the index of the next one at the end of the file.
    // Freed slots are preferred, as they need no growth.
    size_t slot = m_Slots;
    if (!m_FreeSlots.empty()) {
        slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    } else {
        // A 1920x1080 frame takes 8294400 bytes, so a limit of 536870912 allows 64 slots; the 65th
        // would need 539136000.
        if (static_cast<uint64_t>(m_Slots + 1) * m_FrameBytes > *m_Limit)
            throw limitError(frame, m_First, m_Read);
        ++m_Slots;
    }
    const Picture& picture = *m_InMemory.at(frame).picture;
    const off_t offset = static_cast<off_t>(slot * m_FrameBytes);
    size_t done = 0;
    while (done < m_FrameBytes) {
        const ssize_t n = ::pwrite(m_Spool, picture.bytes() + done, m_FrameBytes - done,
                                   offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            // The slot goes back to the free ones, so that a failed write does not cost space for
            // later frames.
            m_FreeSlots.push_back(slot);
            throw HostError("cannot spool frame " + std::to_string(frame) + " of " + m_StreamName + ": " +
                            std::strerror(error));
        }
        done += static_cast<size_t>(n);
    }
    // Recorded only after the whole frame is written, so readBack() does not meet a partial one.
    m_Spooled[frame] = slot;
}

// Reads m_Limit without a check, so the limit must be settled first; both callers open the spool
// before they get here.
HostError RawStreamClip::limitError(int frame, int lowest, int highest) const
{
    return HostError("the spool of " + m_StreamName + " would grow past its limit of " + std::to_string(*m_Limit) +
                     " bytes (" + m_LimitOrigin + ") to keep frame " + std::to_string(frame) +
                     " (the effect keeps frames " + std::to_string(lowest) + "-" + std::to_string(highest) +
                     "): give it the clip as files, or raise LX_SPOOL_LIMIT");
}

void RawStreamClip::prepareToHold(int lowest, int highest)
{
    // Both ends count, so 5 to 8 is four frames; a range whose end lies below its start is empty.
    const uint64_t frames = highest >= lowest ? static_cast<uint64_t>(highest - lowest) + 1 : 0;
    // As many as memory holds never reach the spool.
    if (frames <= kFramesInMemory)
        return;
    // More will: the spool starts now, which settles its limit. Slots are used again before the
    // file grows, so it never holds more frames than are held at once.
    if (m_Spool < 0)
        openSpool();
    const uint64_t room = *m_Limit / m_FrameBytes;
    // Frames in memory count as well, since one that was read back keeps its slot. With lowest 10
    // and room for 64, frames 10 to 73 fit and the message names frame 74.
    if (frames > room)
        throw limitError(lowest + static_cast<int>(room), lowest, highest);
}

std::shared_ptr<const Picture> RawStreamClip::readBack(int frame)
{
    auto spooled = m_Spooled.find(frame);
    if (spooled == m_Spooled.end())
        throw HostError("frame " + std::to_string(frame) + " of " + m_StreamName + " was lost from its spool");
    std::shared_ptr<Picture> picture = blankPicture();
    const off_t offset = static_cast<off_t>(spooled->second * m_FrameBytes);
    size_t done = 0;
    while (done < m_FrameBytes) {
        const ssize_t n = ::pread(m_Spool, picture->bytes() + done, m_FrameBytes - done,
                                  offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        // Reaching the end of the file counts as a failure too, since a recorded slot was written
        // in full.
        if (n <= 0)
            throw HostError("cannot read frame " + std::to_string(frame) + " back from the spool of " + m_StreamName);
        done += static_cast<size_t>(n);
    }
    return picture;
}

// The lower bound only rises: a lower or equal number changes nothing. Pictures that a caller
// still holds stay valid, as recycle() leaves shared ones alone.
void RawStreamClip::releaseBelow(int frame)
{
    if (frame <= m_First)
        return;
    m_First = frame;
    // Both loops stop at the first frame to keep, which relies on ascending frame numbers.
    for (auto it = m_InMemory.begin(); it != m_InMemory.end() && it->first < frame;) {
        recycle(std::move(it->second.picture));
        it = m_InMemory.erase(it);
    }
    for (auto it = m_Spooled.begin(); it != m_Spooled.end() && it->first < frame;) {
        m_FreeSlots.push_back(it->second);
        it = m_Spooled.erase(it);
    }
    if (m_Spooled.empty() && m_Slots > 0) {
        // The free list and the slot count are reset together: an old free slot would lie beyond
        // the new count and escape the limit check in spill().
        m_FreeSlots.clear();
        m_Slots = 0;
        if (::ftruncate(m_Spool, 0) != 0) {
            // The space stays taken until the process ends; nothing is wrong with the frames.
        }
    }
}

// Counts the slots the file has grown to, free ones included, not just those in use.
size_t RawStreamClip::spoolBytes() const { return m_Slots * m_FrameBytes; }

} // namespace lxhost
