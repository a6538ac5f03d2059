#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <vector>

#include "platform/device_context.h"

class QPainter;

namespace velmora {

// A device context that draws the chart's calls on any QPainter as shapes, for a picture that is
// a drawing rather than pixels (SVG, PDF): the chart's own integer coordinates, its colours and
// pen widths, and its texts as text, one window pixel to one unit of the painter.
//
// A pixel's centre is its coordinate plus one half, so the painter is moved by half a unit and a
// line between pixels x0 and x1 runs between those numbers in the file. Lines drawn one after
// another with one pen become one path (an array's curve is one path, a grid one path of many
// pieces); a circle drawn while such a path is open follows the path. The painter must be active
// for as long as the device context draws; Finish() draws what is still held.
//
// Given the picture's bounds, what lies beyond them is cut off a little outside them: at deep
// zoom the chart's coordinates reach the int range, and readers of SVG and PDF that cannot place
// such numbers would draw the plot wrongly. Lines are cut where they cross the margin, rectangles
// shrunk to it, and circles and texts wholly outside it left out, so that the file holds what the
// screen shows.
class QtVectorDC : public DeviceContext {
public:
    explicit QtVectorDC(QPainter* painter, const QRect& bounds = QRect());
    ~QtVectorDC() override;
    QtVectorDC(const QtVectorDC&) = delete;
    QtVectorDC& operator=(const QtVectorDC&) = delete;

    void Finish();

    const Pen* SelectPen(const Pen* pen) override;
    void FillRect(const Rect& rc, const Brush& brush) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetTextAlign(TextAlign align) override;
    void TextOut(int x, int y, std::string_view utf8) override;
    // The pixels of a memory device context, as an image in the drawing.
    void BitBlt(int x, int y, int cx, int cy, const MemoryDC& src, int xSrc, int ySrc) override;
    // A drawing has no pixels to invert; the rubber band belongs to the screen only.
    void DrawDragRect(const Rect& rc, Size sz, const Rect* last, Size szLast,
                      const Brush& brush) override;

private:
    void UsePen();
    void FlushPath();
    // Rectangles and boxes as the margin keeps them; all of `rc` without bounds.
    Rect Kept(const Rect& rc) const;
    bool Outside(const QRectF& box) const;

    QPainter* painter_;
    bool clipped_;
    QRectF keep_;  // the bounds and the margin around them
    Pen defaultPen_{1, 0x000000};
    const Pen* pen_ = &defaultPen_;
    TextAlign align_ = TextAlign::Left;
    Point pos_;
    QFont font_;
    QFontMetrics metrics_;
    QPainterPath path_;
    Pen pathPen_;
    bool pathAtPos_ = false;  // the path's last point is the current position
    std::vector<QRectF> heldCircles_;
};

}  // namespace velmora
