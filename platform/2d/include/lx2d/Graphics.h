#pragma once
// Drawing on a bitmap. Shapes and glyphs are rasterised to a coverage mask, coloured by the brush and blended by
// the layer itself onto the bitmap in its own format and precision: pixels a drawing does not touch stay
// bit-identical, alpha included. Every call returns its status and the last failure is kept for GetLastStatus.
#include <functional>
#include <memory>

#include <lx2d/Bitmap.h>
#include <lx2d/Brush.h>
#include <lx2d/Color.h>
#include <lx2d/Font.h>
#include <lx2d/Geometry.h>
#include <lx2d/GraphicsModes.h>
#include <lx2d/GraphicsPath.h>
#include <lx2d/ImageAttributes.h>
#include <lx2d/Matrix.h>
#include <lx2d/Pen.h>
#include <lx2d/Status.h>

namespace lx2d {

namespace detail {
struct GraphicsScratch;
struct Affine;
struct PixelBox;
} // namespace detail

class Graphics {
public:
    explicit Graphics(Bitmap* image);
    static Graphics* FromImage(Bitmap* image);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Sets every pixel to the colour, ignoring the transform and the compositing mode.
    Status Clear(const Color& color);
    // Drawing is done when each call returns; kept for callers that flush.
    Status Flush(FlushIntention intention = FlushIntentionFlush);

    Status SetSmoothingMode(SmoothingMode mode);
    SmoothingMode GetSmoothingMode() const { return smoothing_; }
    Status SetInterpolationMode(InterpolationMode mode);
    InterpolationMode GetInterpolationMode() const { return interpolation_; }
    Status SetPixelOffsetMode(PixelOffsetMode mode);
    PixelOffsetMode GetPixelOffsetMode() const { return pixelOffset_; }
    Status SetCompositingMode(CompositingMode mode);
    CompositingMode GetCompositingMode() const { return compositing_; }
    // Kept for callers; blending is exact at every quality.
    Status SetCompositingQuality(CompositingQuality quality);
    CompositingQuality GetCompositingQuality() const { return compositingQuality_; }
    Status SetTextRenderingHint(TextRenderingHint hint);
    TextRenderingHint GetTextRenderingHint() const { return textHint_; }

    Status SetTransform(const Matrix* matrix);
    Status GetTransform(Matrix* matrix) const;
    Status ResetTransform();
    Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status TranslateTransform(float dx, float dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(float sx, float sy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(float angle, MatrixOrder order = MatrixOrderPrepend);

    Status DrawLine(const Pen* pen, float x1, float y1, float x2, float y2);
    Status DrawLine(const Pen* pen, int x1, int y1, int x2, int y2);
    Status DrawLine(const Pen* pen, const PointF& pt1, const PointF& pt2);
    Status DrawRectangle(const Pen* pen, float x, float y, float width, float height);
    Status DrawRectangle(const Pen* pen, int x, int y, int width, int height);
    Status DrawRectangle(const Pen* pen, const RectF& rect);
    Status DrawRectangle(const Pen* pen, const Rect& rect);
    Status DrawEllipse(const Pen* pen, float x, float y, float width, float height);
    Status DrawEllipse(const Pen* pen, int x, int y, int width, int height);
    Status DrawEllipse(const Pen* pen, const RectF& rect);
    Status DrawPolygon(const Pen* pen, const PointF* points, int count);
    Status DrawPolygon(const Pen* pen, const Point* points, int count);
    Status DrawPath(const Pen* pen, const GraphicsPath* path);

    Status FillRectangle(const Brush* brush, float x, float y, float width, float height);
    Status FillRectangle(const Brush* brush, int x, int y, int width, int height);
    Status FillRectangle(const Brush* brush, const RectF& rect);
    Status FillRectangle(const Brush* brush, const Rect& rect);
    Status FillEllipse(const Brush* brush, float x, float y, float width, float height);
    Status FillEllipse(const Brush* brush, int x, int y, int width, int height);
    Status FillEllipse(const Brush* brush, const RectF& rect);
    Status FillPolygon(const Brush* brush, const PointF* points, int count, FillMode fillMode = FillModeAlternate);
    Status FillPolygon(const Brush* brush, const Point* points, int count, FillMode fillMode = FillModeAlternate);
    Status FillPath(const Brush* brush, const GraphicsPath* path);

    // Bitmaps. The source rectangle is in pixels of the image and is clipped to the image (the part outside is
    // not drawn; the mapping of the rest stays as given). An attributes object applies its colour matrix.
    Status DrawImage(const Bitmap* image, float x, float y);
    Status DrawImage(const Bitmap* image, int x, int y);
    Status DrawImage(const Bitmap* image, const PointF& point);
    Status DrawImage(const Bitmap* image, float x, float y, float width, float height);
    Status DrawImage(const Bitmap* image, int x, int y, int width, int height);
    Status DrawImage(const Bitmap* image, const RectF& destRect);
    Status DrawImage(const Bitmap* image, const Rect& destRect);
    Status DrawImage(const Bitmap* image, const RectF& destRect, float srcX, float srcY, float srcWidth,
                     float srcHeight, Unit srcUnit, const ImageAttributes* attributes = nullptr);
    Status DrawImage(const Bitmap* image, const Rect& destRect, int srcX, int srcY, int srcWidth, int srcHeight,
                     Unit srcUnit, const ImageAttributes* attributes = nullptr);
    // Bitmaps are drawn only into this rectangle of the target's pixels (shapes and text are not clipped). Each
    // pixel inside it takes the value that the unclipped drawing gives it, so that several Graphics over one
    // target, each clipped to its own band of rows, can draw one picture at once on several threads.
    Status SetImageClip(const Rect& rect);
    // The bitmap this draws on.
    Bitmap* GetTarget() const { return image_; }

    // Text at a point: the layout box's top-left corner is the origin; the first glyph starts 1/6 em in from it
    // and the first baseline lies the font's ascent below it; "\n" starts a new line one line spacing lower.
    // A negative length means the text runs to its terminator.
    Status DrawString(const wchar_t* string, int length, const Font* font, const PointF& origin, const Brush* brush);
    // Lays out the string and takes its outline, here, as a DrawString with these arguments in this Graphics'
    // transform, pixel offset and text rendering hint would, and answers a job that fills its coverage on any
    // thread and hands it over to the next such DrawString (on any Graphics over a target of this size), which
    // then draws exactly what it would have filled itself. An empty job where there is nothing to fill ahead
    // (no ink on the target, or a mask this thread keeps). Lets another thread fill one string while this one
    // draws; a mask never drawn gives way to later ones (a few are held, the oldest go first).
    std::function<void()> PrepareStringFill(const wchar_t* string, int length, const Font* font, const PointF& origin);
    // Box of the text at the origin: its widest line without trailing spaces plus 1/6 em at each end, by the
    // line spacing times the number of lines. An empty text measures 0 by 0.
    Status MeasureString(const wchar_t* string, int length, const Font* font, const PointF& origin,
                         RectF* boundingBox) const;
    // Only an empty layout rectangle (no wrapping) is supported; its corner is the origin.
    Status MeasureString(const wchar_t* string, int length, const Font* font, const RectF& layoutRect,
                         RectF* boundingBox) const;

    Status GetLastStatus();

private:
    Status setStatus(Status status) const;
    Status checkTarget() const;
    detail::Affine shapeToDevice() const;
    Status fillPathData(const Brush* brush, const GraphicsPath& path);
    Status strokePathData(const Pen* pen, const GraphicsPath& path);
    Status paintBox(const Brush* brush, const detail::PixelBox& box, const detail::Affine& deviceToWorld, bool useMask);
    Status drawImageRect(const Bitmap* image, const RectF& destRect, const RectF& srcRect,
                         const ImageAttributes* attributes);

    Bitmap* image_;
    Matrix transform_;
    SmoothingMode smoothing_ = SmoothingModeDefault;
    InterpolationMode interpolation_ = InterpolationModeDefault;
    PixelOffsetMode pixelOffset_ = PixelOffsetModeDefault;
    CompositingMode compositing_ = CompositingModeSourceOver;
    CompositingQuality compositingQuality_ = CompositingQualityDefault;
    TextRenderingHint textHint_ = TextRenderingHintSystemDefault;
    bool imageClipped_ = false;
    Rect imageClip_;
    std::unique_ptr<detail::GraphicsScratch> scratch_;
    mutable Status lastStatus_ = Ok;
};

} // namespace lx2d
