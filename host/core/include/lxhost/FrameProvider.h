#pragma once
// Where a clip's pictures come from: a PNG sequence, raw frames read from standard input,
// or a generated pattern. Frames are numbered 1..length().
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "lxhost/Picture.h"

namespace lxhost {

class FrameProvider {
public:
    virtual ~FrameProvider() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The clip's length; for a clip that learns it as it reads (a stream without a stated
    // length) the frames known so far, until lengthKnown().
    virtual int length() const = 0;
    virtual std::wstring name() const = 0;
    virtual bool progressive() const = 0;
    // Frame n, 1 <= n <= length(). Throws HostError when it cannot be produced.
    virtual Picture frame(int n) = 0;

    // Frame n as a picture the host may share. A provider that keeps its pictures, or
    // remakes them in place, answers without a copy; the default wraps frame(n).
    virtual std::shared_ptr<const Picture> sharedFrame(int n) { return std::make_shared<const Picture>(frame(n)); }
    // How many recently used frames the host keeps decoded beyond those of the render call:
    // worth it where a frame is costly to make again (a file), not where the provider
    // remakes it cheaply or keeps what may be asked again itself.
    virtual size_t framesWorthCaching() const { return 6; }

    virtual bool lengthKnown() const { return true; }
    // Whether frame n exists; a stream reads as far as that to find out. Throws HostError
    // when reading fails.
    virtual bool reach(int n) { return n >= 1 && n <= length(); }
    // The lowest frame that can still be fetched: a stream lets earlier frames go.
    virtual int firstKept() const { return 1; }
    // The host asks for no frame below this one any more.
    virtual void releaseBelow(int) {}
    // Whether releaseBelow lets frames go (a stream): the host must then know ahead which frames
    // later output frames ask for.
    virtual bool letsFramesGo() const { return false; }
    // A render will hold frames lowest..highest at once, at worst: a provider that keeps frames
    // within a limit refuses now (HostError) what would take it past the limit.
    virtual void prepareToHold(int /*lowest*/, int /*highest*/) {}

    // The files the frames are read from, while the clip is open; none for a clip that
    // reads no file, or read its one input whole when it opened.
    virtual std::vector<std::string> files() const { return {}; }
};

} // namespace lxhost
