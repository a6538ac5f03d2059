#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <cstdint>
#include <span>

#include "platform/device_context.h"
#include "platform/qt/ellipse_stamps.h"
#include "platform/qt/fill_queue.h"
#include "platform/qt/text_boxes.h"

namespace velmora {

// A device context that draws into any RGB32 QImage with QPainter, antialiasing off. The memory
// device context draws with one, and so can a window's screen image.
//
// Pixel rules, which the drawing library alone would not give: a 1-pixel line covers its start
// point and stops before its end point whatever its direction, and a line of length zero draws
// nothing; Rectangle and Ellipse cover left ... right-1 and top ... bottom-1. Coordinates may be
// anywhere in the int range: everything is clipped to the image here, before QPainter sees it, in
// a way that leaves the pixels inside the image as they would be unclipped.
//
// With fast paths on (the default) 1-pixel lines, fills, rectangle outlines and block copies write
// the pixels directly; small ellipses and text boxes are copied from pictures drawn once and
// shared by every surface of the process; a run of 1-pixel lines is drawn in one loop; fills and
// 1-pixel horizontal and vertical lines are kept and written row by row, leaving out what a
// rectangle drawn over them covers. The result is the same, pixel for pixel, as with fast paths
// off, where each call goes straight to QPainter. (QPainter's polyline would be cheaper than its
// separate lines but differs from them at the joints.)
//
// With a device pixel ratio r on the image, coordinates stay in window pixels and a window pixel
// is r x r device pixels; lines are drawn r device pixels wide, centred on the pixels they cover.
class QtPainterDC : public DeviceContext {
public:
    explicit QtPainterDC(QImage* target = nullptr);
    ~QtPainterDC() override;
    QtPainterDC(const QtPainterDC&) = delete;
    QtPainterDC& operator=(const QtPainterDC&) = delete;

    // Finishes drawing on the current image and draws into `target` (nullptr: nowhere) from now on.
    // RGB32 and ARGB32 images are drawn as they are; any other format is converted to RGB32.
    void SetTarget(QImage* target);
    QImage* Target() const { return target_; }
    // Releases the image, which may then be read, copied or saved.
    void Flush();

    void SetFastPaths(bool on);
    bool FastPaths() const { return fast_; }

    // The default font of every device context: DejaVu Sans, whose glyphs cover Cyrillic.
    static QFont DefaultFont();
    // The box TextOut fills for `utf8`: width and height in window pixels.
    Size TextExtent(std::string_view utf8) const;

    const Pen* SelectPen(const Pen* pen) override;
    void FillRect(const Rect& rc, const Brush& brush) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(std::span<const Point> points) override;
    void SetTextAlign(TextAlign align) override;
    void TextOut(int x, int y, std::string_view utf8) override;
    void BitBlt(int x, int y, int cx, int cy, const MemoryDC& src, int xSrc, int ySrc) override;
    void DrawDragRect(const Rect& rc, Size sz, const Rect* last, Size szLast,
                      const Brush& brush) override;

private:
    bool Begin();
    void ApplyPen();
    void UseTextPen();
    bool UnitScale() const { return ratio_ == 1.0; }
    bool Inside(Point p) const { return p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_; }
    QRgb Pixel(Point p) const;
    void SetPixel(Point p, QRgb rgb);

    // Fills [left, right) x [top, bottom), clipped to the image; direct writes only in fast mode.
    void Fill(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
              QRgb rgb, bool direct);
    // Fills kept in the queue: in fast mode at unit scale, where the pixels are written directly.
    bool Queueing() const { return fast_ && UnitScale(); }
    // As Fill, but kept in the queue when queueing.
    void FillRun(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                 QRgb rgb);
    // Draws the fills kept so far; every drawing that is not a fill calls it first.
    void SettleFills();
    // The pixels of a 1-pixel horizontal or vertical line from a to before b.
    void FillAxisLine(Point a, Point b);
    // The line a-b clipped for QPainter; false when nothing of it can show.
    bool ClipForPainter(Point a, Point b, QLineF* line) const;
    void StrokeLine(Point a, Point b);
    void DrawSegment(Point a, Point b);
    // DrawSegment's pixels for a 1-pixel pen at unit scale, both ends inside the image, a != b.
    void DrawInsideSegment(Point a, Point b, QRgb rgb);
    void DrawHugeEllipse(std::int64_t left, std::int64_t top, std::int64_t right,
                         std::int64_t bottom);
    void XorOutline(const Rect& rc, Size sz, QRgb pattern);
    void XorDeviceRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                       QRgb pattern);

    QImage* target_ = nullptr;
    QPainter painter_;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    int width_ = 0;   // window pixels
    int height_ = 0;  // window pixels
    qreal ratio_ = 1.0;
    qreal strokeOffset_ = 0.0;
    bool fast_ = true;

    Pen defaultPen_{1, 0x000000};
    const Pen* pen_ = &defaultPen_;
    bool penDirty_ = true;
    TextAlign align_ = TextAlign::Left;
    Point pos_;

    FillQueue queue_;

    QFont font_;
    QFontMetrics metrics_;
    TextBoxes* boxes_;
    EllipseStamps& stamps_;
};

}  // namespace velmora
