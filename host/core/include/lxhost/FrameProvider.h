#pragma once
// Where a clip's pictures come from: a PNG sequence, raw frames read from standard input,
// or a generated pattern. Frames are numbered 1..length().
#include <string>

#include "lxhost/Picture.h"

namespace lxhost {

class FrameProvider {
public:
    virtual ~FrameProvider() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual int length() const = 0;
    virtual std::wstring name() const = 0;
    virtual bool progressive() const = 0;
    // Frame n, 1 <= n <= length(). Throws HostError when it cannot be produced.
    virtual Picture frame(int n) = 0;
};

} // namespace lxhost
