/*
 * Turns drawing calls into ops with Qt geometry and colours and hands them to the window's
 * ScreenPicture; nothing is painted here. The pen, text alignment and current position live
 * between calls and are passed along with the ops that need them. Ordinary drawing goes through
 * Add, which reports a change of unknown extent, while DrawDragRect bypasses it, toggling bands
 * and reporting just their area.
 */
#include "platform/qt/qt_screen_dc.h"

#include <QString>
#include <utility>

#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_memory_dc.h"

namespace velmora {

namespace {

QRect ToQRect(const Rect& rc) {
    return QRect(rc.left, rc.top, rc.Width(), rc.Height());
}

}  // namespace

QtScreenDC::QtScreenDC(ScreenPicture* picture, Changed changed)
    : picture_(picture), changed_(std::move(changed)) {}

void QtScreenDC::Reset() {
    pen_ = &defaultPen_;
    align_ = TextAlign::Left;
    pos_ = Point{};
}

// The op is in the picture before the callback runs, so a listener that reads the picture finds it
// there. With an empty callback only the picture changes.
void QtScreenDC::Add(ScreenPicture::Op op) {
    picture_->Add(std::move(op));
    if (changed_) {
        changed_(nullptr);
    }
}

const Pen* QtScreenDC::SelectPen(const Pen* pen) {
    const Pen* old = pen_;
    // Only the address is kept, so a selected pen must outlive its selection. Null falls back to
    // the built-in pen, which keeps pen_ safe to dereference in the shape calls.
    pen_ = pen ? pen : &defaultPen_;
    return old;
}

void QtScreenDC::FillRect(const Rect& rc, const Brush& brush) {
    if (!rc.IsEmpty()) {
        Add(ScreenPicture::Fill{ToQRect(rc), ToQColor(brush.colour)});
    }
}

void QtScreenDC::Rectangle(int left, int top, int right, int bottom) {
    const Rect rc{left, top, right, bottom};
    if (!rc.IsEmpty()) {
        Add(ScreenPicture::Shape{ScreenPicture::Shape::Kind::Rectangle, ToQRect(rc), *pen_});
    }
}

void QtScreenDC::Ellipse(int left, int top, int right, int bottom) {
    const Rect rc{left, top, right, bottom};
    if (!rc.IsEmpty()) {
        Add(ScreenPicture::Shape{ScreenPicture::Shape::Kind::Ellipse, ToQRect(rc), *pen_});
    }
}

void QtScreenDC::MoveTo(int x, int y) {
    pos_ = Point{x, y};
}

void QtScreenDC::LineTo(int x, int y) {
    const Point to{x, y};
    // A line of length zero adds no op and so triggers no callback.
    if (to != pos_) {
        Add(ScreenPicture::Line{QPoint(pos_.x, pos_.y), QPoint(x, y), *pen_});
    }
    pos_ = to;
}

void QtScreenDC::SetTextAlign(TextAlign align) {
    align_ = align;
}

void QtScreenDC::TextOut(int x, int y, std::string_view utf8) {
    if (!utf8.empty()) {
        Add(ScreenPicture::Text{
            QPoint(x, y), align_,
            QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))});
    }
}

void QtScreenDC::BitBlt(int x, int y, int cx, int cy, const MemoryDC& src, int xSrc, int ySrc) {
    if (cx > 0 && cy > 0) {
        Add(ScreenPicture::Blit{QRect(x, y, cx, cy), dynamic_cast<const QtMemoryDC*>(&src),
                                QPoint(xSrc, ySrc)});
    }
}

void QtScreenDC::DrawDragRect(const Rect& rc, Size sz, const Rect* last, Size szLast,
                              const Brush& brush) {
    const QRgb pattern = ToQRgb(brush.colour);
    // Only the two outlines change, so only they need presenting again: a band step then costs
    // a fraction of a copy of the picture.
    QRegion area;
    // The old outline is toggled with the new brush's pattern, so `last`, `szLast` and the brush
    // must match the call that put it up for the two toggles to cancel.
    if (last) {
        const ScreenPicture::Band old{ToQRect(*last), QSize(szLast.cx, szLast.cy), pattern};
        picture_->ToggleBand(old);
        area += ScreenPicture::BandArea(old);
    }
    const ScreenPicture::Band band{ToQRect(rc), QSize(sz.cx, sz.cy), pattern};
    picture_->ToggleBand(band);
    area += ScreenPicture::BandArea(band);
    if (changed_ && !area.isEmpty()) {
        changed_(&area);
    }
}

}  // namespace velmora
