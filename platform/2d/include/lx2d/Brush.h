#pragma once
// Brushes fill shapes and text. Every brush is evaluated by the layer itself, so gradients are exact and do not
// depend on what the rasteriser can express.
#include <memory>

#include <lx2d/Color.h>
#include <lx2d/Status.h>

namespace lx2d {

namespace detail {
class BrushShader;
struct Affine;
struct PixelBox;
} // namespace detail

enum BrushType {
    BrushTypeSolidColor = 0,
    BrushTypePathGradient = 3,
    BrushTypeLinearGradient = 4,
};

// How a gradient repeats beyond its rectangle or path.
enum WrapMode {
    WrapModeTile = 0,
    WrapModeTileFlipX = 1,
    WrapModeTileFlipY = 2,
    WrapModeTileFlipXY = 3,
    WrapModeClamp = 4,
};

class Brush {
public:
    virtual ~Brush();
    Brush& operator=(const Brush&) = delete;

    virtual Brush* Clone() const = 0;
    BrushType GetType() const { return type_; }
    Status GetLastStatus();

    // For the layer's own use: a uniform colour, when the brush has one.
    virtual bool solidColour(Color* colour) const;
    // For the layer's own use: an evaluator of the brush's colours over `area` (device pixels, whose centres
    // map to world coordinates through `deviceToWorld`).
    virtual std::unique_ptr<detail::BrushShader> createShader(const detail::Affine& deviceToWorld,
                                                              const detail::PixelBox& area) const = 0;

protected:
    explicit Brush(BrushType type) : type_(type) {}
    // For Clone: a copy starts with no failure recorded.
    Brush(const Brush& other) : type_(other.type_) {}
    Status setStatus(Status status);

private:
    BrushType type_;
    Status lastStatus_ = Ok;
};

class SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color);

    Status GetColor(Color* color) const;
    Status SetColor(const Color& color);

    Brush* Clone() const override;
    bool solidColour(Color* colour) const override;
    std::unique_ptr<detail::BrushShader> createShader(const detail::Affine& deviceToWorld,
                                                      const detail::PixelBox& area) const override;

private:
    Color color_;
};

} // namespace lx2d
