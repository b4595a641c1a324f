#pragma once
// A clip of raw frames read from a stream (standard input): 8-bit blue, green, red, alpha,
// top row first, frames back to back.
//
// Frames are read as they are asked for, never before: an effect that needs only the
// frame it renders streams through in constant memory. Frames read stay until the host
// lets them go (releaseBelow): the last few used are held in memory, older ones in a
// spool file, so an effect that asks for earlier or later frames gets them, and the spool
// grows only as far as it asks. Let-go frames are gone, and the spool space they took is
// used again (the whole file is emptied when it holds none); frames below those kept that
// are read on the way to a later one are not kept at all.
//
// The spool holds at most a limit of bytes: LX_SPOOL_LIMIT in the environment (bytes, or with
// K, M or G for KiB, MiB, GiB), else half the space free in its folder when it starts. A frame
// that would take it past that stops the render: an effect that keeps ever more earlier frames
// of an endless stream would otherwise fill the folder.
//
// With a stated length the clip has that many frames and the stream must hold them (the
// rest of it is not read). Without, the clip ends where the stream ends, and its length
// counts the frames read until then. A stream that ends within a frame, or holds no frame
// at all, is an error once that is found.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lxhost/FrameProvider.h"
#include "lxhost/HostError.h"

namespace lxhost {

class RawStreamClip : public FrameProvider {
public:
    // The stream is read from fd, which stays the caller's.
    RawStreamClip(int fd, int width, int height, std::optional<int> statedLength,
                  std::string streamName = "standard input");
    ~RawStreamClip() override;
    RawStreamClip(const RawStreamClip&) = delete;
    RawStreamClip& operator=(const RawStreamClip&) = delete;

    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    int length() const override;
    std::wstring name() const override { return L"stdin"; }
    bool progressive() const override { return true; }
    Picture frame(int n) override { return *sharedFrame(n); }

    std::shared_ptr<const Picture> sharedFrame(int n) override;
    size_t framesWorthCaching() const override { return 0; }
    bool lengthKnown() const override { return m_Stated.has_value() || m_Ended; }
    bool reach(int n) override;
    int firstKept() const override { return m_First; }
    void releaseBelow(int frame) override;
    bool letsFramesGo() const override { return true; }
    // Refuses, with the line the spool stops a render with, frames that would take the spool
    // past its limit if every one of them went there.
    void prepareToHold(int lowest, int highest) override;

    // Bytes the spool file holds now (for tests of its growth).
    size_t spoolBytes() const;
    // Frames held in memory, at most this many.
    static constexpr size_t kFramesInMemory = 4;
    // The limit LX_SPOOL_LIMIT gives (none when unset); throws HostError when it is not a size.
    static std::optional<uint64_t> limitFromEnvironment();

private:
    void readNext();
    std::shared_ptr<Picture> blankPicture();
    void recycle(std::shared_ptr<const Picture> picture);
    void spillIfNeeded();
    void spill(int frame);
    std::shared_ptr<const Picture> readBack(int frame);
    void openSpool();
    HostError limitError(int frame, int lowest, int highest) const;

    int m_Fd;
    int m_Width;
    int m_Height;
    size_t m_FrameBytes;
    std::optional<int> m_Stated;
    std::string m_StreamName;

    int m_Read = 0;       // frames read from the stream
    bool m_Ended = false; // its end was met
    int m_First = 1;      // frames below were let go
    uint64_t m_Tick = 0;

    struct Held {
        std::shared_ptr<const Picture> picture;
        uint64_t lastUse = 0;
    };
    std::map<int, Held> m_InMemory;
    std::map<int, size_t> m_Spooled; // frame -> slot of the spool file
    std::vector<size_t> m_FreeSlots;
    size_t m_Slots = 0;
    int m_Spool = -1;
    std::optional<uint64_t> m_Limit;               // bytes the spool may hold: as set, or once it starts
    std::string m_LimitOrigin;                     // where the limit comes from, for the message
    std::vector<std::shared_ptr<Picture>> m_Spare; // pictures of let-go frames, to read into
};

} // namespace lxhost
