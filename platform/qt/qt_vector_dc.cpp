/*
 * Draws device context calls on the caller's QPainter, shifted by half a pixel so that whole
 * coordinates fall on pixel centres. LineTo draws nothing at once: it extends a path, and ellipses
 * in the same pen that arrive meanwhile are held back with it. FlushPath draws the path and then
 * those circles, and other output runs it first so as to land on top. With non-null bounds, lines,
 * fills and rectangles are cut a margin beyond them. Finish has to run before the painter is
 * ended, or the held shapes are lost.
 */
#include "platform/qt/qt_vector_dc.h"

#include <QPainter>
#include <QString>
#include <algorithm>

#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_memory_dc.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/qt/qt_painter_style.h"

namespace velmora {

namespace {

// From a pixel's coordinate to its centre.
constexpr qreal kPixelCentre = 0.5;
// How far beyond the picture shapes are kept: more than the widest pen and a marker's circle, so
// that what is cut off never shows.
constexpr int kClipMargin = 16;

QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The shape that covers the pixels left ... right-1, top ... bottom-1, through their centres.
QRectF CentreBox(const Rect& rc) {
    // One less than the pixel count, since the outline runs from centre to centre: left 10 and
    // right 15 give width 4, from 10.5 to 14.5 after the painter's shift. Converting to qreal
    // before subtracting avoids int overflow.
    return QRectF(rc.left, rc.top, static_cast<qreal>(rc.right) - rc.left - 1,
                  static_cast<qreal>(rc.bottom) - rc.top - 1);
}

// The area of those pixels.
QRectF PixelArea(qreal left, qreal top, qreal width, qreal height) {
    // Takes back the constructor's half-pixel shift, so that filled areas end on pixel boundaries.
    return QRectF(left - kPixelCentre, top - kPixelCentre, width, height);
}

// The part of the segment a-b inside `keep` (Liang and Barsky: the segment as a + t (b - a),
// 0 <= t <= 1, narrowed by each of the four edges); false when none of it is.
bool ClipSegment(const QRectF& keep, QPointF& a, QPointF& b) {
    const qreal dx = b.x() - a.x();
    const qreal dy = b.y() - a.y();
    qreal t0 = 0;
    qreal t1 = 1;
    const qreal p[4] = {-dx, dx, -dy, dy};
    const qreal q[4] = {a.x() - keep.left(), keep.right() - a.x(), a.y() - keep.top(),
                        keep.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: dividing would be by zero, and it lies either
        // wholly outside the edge or is not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const qreal t = q[i] / p[i];
        // A negative p means the segment enters across this edge and raises t0; a positive one
        // means it leaves and lowers t1. With keep.left() = -16, a.x = -116 and b.x = 84, p is
        // -200 and q is -100, so t0 becomes 0.5 and a.x ends up at -16.
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    const QPointF from = a;
    // An end that needs no cut is left untouched, so its coordinates stay exact for the
    // comparisons in LineTo.
    if (t1 < 1) {
        b = QPointF(from.x() + t1 * dx, from.y() + t1 * dy);
    }
    if (t0 > 0) {
        a = QPointF(from.x() + t0 * dx, from.y() + t0 * dy);
    }
    return true;
}

}  // namespace

// Null bounds turn clipping off. The translation and font stay on the painter for all later calls.
QtVectorDC::QtVectorDC(QPainter* painter, const QRect& bounds)
    : painter_(painter),
      clipped_(!bounds.isNull()),
      keep_(QRectF(bounds).adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin)),
      font_(QtPainterDC::DefaultFont()),
      metrics_(font_) {
    painter_->translate(kPixelCentre, kPixelCentre);
    painter_->setFont(font_);
    painter_->setBrush(QBrush(Qt::white));
}

QtVectorDC::~QtVectorDC() {
    Finish();
}

void QtVectorDC::Finish() {
    FlushPath();
}

// Sets the brush too, because FlushPath may have left the painter without one.
void QtVectorDC::UsePen() {
    painter_->setPen(PainterPen(*pen_));
    painter_->setBrush(QBrush(Qt::white));
}

// Circles go after the path so that their white interiors cover the lines running through them,
// even lines added after the circle. They are held only while the path is non-empty, so pathPen_
// is their pen as well.
void QtVectorDC::FlushPath() {
    if (!path_.isEmpty()) {
        painter_->setPen(PainterPen(pathPen_));
        painter_->setBrush(Qt::NoBrush);
        painter_->drawPath(path_);
        path_.clear();
    }
    pathAtPos_ = false;
    if (!heldCircles_.empty()) {
        painter_->setPen(PainterPen(pathPen_));
        painter_->setBrush(QBrush(Qt::white));
        for (const QRectF& box : heldCircles_) {
            painter_->drawEllipse(box);
        }
        heldCircles_.clear();
    }
}

const Pen* QtVectorDC::SelectPen(const Pen* pen) {
    const Pen* previous = pen_;
    pen_ = pen != nullptr ? pen : &defaultPen_;
    // Pens are compared by value, so selecting an equal pen lets the path go on.
    if (!path_.isEmpty() && !(*pen_ == pathPen_)) {
        FlushPath();
    }
    return previous;
}

// The result is empty when the rectangle lies wholly beyond the margin, which callers must test.
// Bounds 800 wide starting at 0 keep -16 to 816.
Rect QtVectorDC::Kept(const Rect& rc) const {
    if (!clipped_) {
        return rc;
    }
    const auto edge = [](qreal v) { return static_cast<int>(v); };
    return Rect{std::max(rc.left, edge(keep_.left())), std::max(rc.top, edge(keep_.top())),
                std::min(rc.right, edge(keep_.right())), std::min(rc.bottom, edge(keep_.bottom()))};
}

bool QtVectorDC::Outside(const QRectF& box) const {
    return clipped_ && !keep_.intersects(box);
}

void QtVectorDC::FillRect(const Rect& whole, const Brush& brush) {
    const Rect rc = Kept(whole);
    if (rc.IsEmpty()) {
        return;
    }
    FlushPath();
    painter_->fillRect(PixelArea(rc.left, rc.top, static_cast<qreal>(rc.right) - rc.left,
                                 static_cast<qreal>(rc.bottom) - rc.top),
                       ToQColor(brush.colour));
}

void QtVectorDC::Rectangle(int left, int top, int right, int bottom) {
    Rect whole{left, top, right, bottom};
    whole.Normalize();
    // Edges cut off lie beyond the margin, outside the picture.
    const Rect rc = Kept(whole);
    if (whole.IsEmpty() || rc.IsEmpty()) {
        return;
    }
    FlushPath();
    UsePen();
    painter_->drawRect(CentreBox(rc));
}

void QtVectorDC::Ellipse(int left, int top, int right, int bottom) {
    Rect rc{left, top, right, bottom};
    rc.Normalize();
    // An ellipse is skipped or drawn whole, since cutting its box would change the curve.
    if (rc.IsEmpty() || Outside(CentreBox(rc))) {
        return;
    }
    if (!path_.isEmpty() && *pen_ == pathPen_) {
        heldCircles_.push_back(CentreBox(rc));
        return;
    }
    FlushPath();
    UsePen();
    painter_->drawEllipse(CentreBox(rc));
}

void QtVectorDC::MoveTo(int x, int y) {
    // pathAtPos_ says that the path ends at pos_. A move to the same point keeps it, so the next
    // line joins on instead of starting a new subpath.
    if (!(Point{x, y} == pos_)) {
        pathAtPos_ = false;
    }
    pos_ = Point{x, y};
}

void QtVectorDC::LineTo(int x, int y) {
    const Point to{x, y};
    if (to == pos_) {
        return;
    }
    // Catches a pen whose values changed through the pointer after it was selected.
    if (!path_.isEmpty() && !(*pen_ == pathPen_)) {
        FlushPath();
    }
    QPointF from(pos_.x, pos_.y);
    QPointF end(x, y);
    // The position advances even when clipping drops the line, as the next one starts there.
    pos_ = to;
    if (clipped_ && !(keep_.contains(from) && keep_.contains(end))) {
        if (!ClipSegment(keep_, from, end)) {
            pathAtPos_ = false;
            return;
        }
        pathPen_ = *pen_;
        if (!pathAtPos_ || from != QPointF(path_.currentPosition())) {
            path_.moveTo(from);
        }
        path_.lineTo(end);
        // A cut end is not the current position: with the right limit at 816, a line from 800 to
        // 900 stops at 816, and the next one needs its own moveTo.
        pathAtPos_ = end == QPointF(x, y);
        return;
    }
    pathPen_ = *pen_;
    if (!pathAtPos_) {
        path_.moveTo(from);
    }
    path_.lineTo(end);
    pathAtPos_ = true;
}

void QtVectorDC::SetTextAlign(TextAlign align) {
    align_ = align;
}

// Black on an opaque white box, as on the screen; the box is as wide as the screen's font makes
// it, so that the layout is the chart's own.
void QtVectorDC::TextOut(int x, int y, std::string_view utf8) {
    if (utf8.empty()) {
        return;
    }
    FlushPath();
    const QString text = FromUtf8(utf8);
    const int width = metrics_.horizontalAdvance(text);
    qreal left = x;
    if (align_ == TextAlign::Center) {
        // Integer division keeps the box on whole pixels: a width of 45 moves it left by 22.
        left -= width / 2;
    } else if (align_ == TextAlign::Right) {
        left -= width;
    }
    if (Outside(QRectF(left, y, width, metrics_.height()))) {
        return;
    }
    painter_->fillRect(PixelArea(left, y, width, metrics_.height()), Qt::white);
    painter_->setPen(QPen(Qt::black));
    // drawText takes the baseline, so the ascent is added to the top of the box.
    painter_->drawText(QPointF(left - kPixelCentre, y - kPixelCentre + metrics_.ascent()), text);
}

void QtVectorDC::BitBlt(int x, int y, int cx, int cy, const MemoryDC& src, int xSrc, int ySrc) {
    const auto* memory = dynamic_cast<const QtMemoryDC*>(&src);
    if (memory == nullptr || cx <= 0 || cy <= 0) {
        return;
    }
    FlushPath();
    const QImage& image = memory->Image();
    const qreal r = image.devicePixelRatio();
    // The source rectangle is in the image's device pixels: at ratio 2, xSrc 10 and cx 30 become
    // 20 and 60.
    const QRectF from(xSrc * r, ySrc * r, cx * r, cy * r);
    painter_->drawImage(PixelArea(x, y, cx, cy), image, from);
}

// Drag outlines leave no mark in this output.
void QtVectorDC::DrawDragRect(const Rect&, Size, const Rect*, Size, const Brush&) {}

}  // namespace velmora
