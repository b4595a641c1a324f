#pragma once
// A pen strokes lines and outlines with a colour or a brush. Widths are in world units; a stroke never gets
// thinner than one device pixel.
#include <memory>

#include <lx2d/Brush.h>
#include <lx2d/Color.h>
#include <lx2d/Status.h>

namespace lx2d {

enum LineJoin {
    LineJoinMiter = 0,
    LineJoinBevel = 1,
    LineJoinRound = 2,
    LineJoinMiterClipped = 3,
};

enum LineCap {
    LineCapFlat = 0,
    LineCapSquare = 1,
    LineCapRound = 2,
};

class Pen {
public:
    Pen(const Color& color, float width = 1.0f);
    // The pen keeps its own copy of the brush.
    Pen(const Brush* brush, float width = 1.0f);
    ~Pen();
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

    Status SetWidth(float width);
    float GetWidth() const { return width_; }
    Status SetColor(const Color& color);
    Status GetColor(Color* color) const;
    Status SetBrush(const Brush* brush);
    const Brush* GetBrush() const { return brush_.get(); }

    Status SetLineJoin(LineJoin lineJoin);
    LineJoin GetLineJoin() const { return join_; }
    // Longest miter, in line widths; longer corners are bevelled. 10 by default.
    Status SetMiterLimit(float miterLimit);
    float GetMiterLimit() const { return miterLimit_; }
    Status SetStartCap(LineCap cap);
    Status SetEndCap(LineCap cap);
    Status SetLineCap(LineCap startCap, LineCap endCap);
    LineCap GetStartCap() const { return startCap_; }
    LineCap GetEndCap() const { return endCap_; }

    Status GetLastStatus();

private:
    Status setStatus(Status status);

    std::unique_ptr<Brush> brush_;
    float width_;
    LineJoin join_ = LineJoinMiter;
    float miterLimit_ = 10.0f;
    LineCap startCap_ = LineCapFlat;
    LineCap endCap_ = LineCapFlat;
    Status lastStatus_ = Ok;
};

} // namespace lx2d
