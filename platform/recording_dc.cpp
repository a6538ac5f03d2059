/*
 * Turns drawing calls into a list of DcCall entries that tests can query instead of comparing
 * pixels. The drawing methods go through Record, which stamps the current pen and alignment, and
 * then fill in the fields of their operation. Pen, alignment, position and bitmap carry over from
 * call to call, and emptying the list does not reset them.
 */
#include "platform/recording_dc.h"

#include <algorithm>
#include <iterator>

namespace velmora {

RecordingDC::RecordingDC() : defaultPen_{1, 0x000000}, pen_(&defaultPen_) {}

// The reference points into calls_, so fill it in before the next Record, which may reallocate the
// vector. The pen is copied by value, so an entry stays right when the caller's pen changes later.
DcCall& RecordingDC::Record(DcOp op) {
    DcCall& call = calls_.emplace_back();
    call.op = op;
    call.pen = *pen_;
    call.align = align_;
    return call;
}

const Pen* RecordingDC::SelectPen(const Pen* pen) {
    const Pen* previous = pen_;
    // Set before Record, so that the entry carries the new pen. A selected pen must stay alive
    // until another replaces it, since Record dereferences it.
    pen_ = pen ? pen : &defaultPen_;
    Record(DcOp::SelectPen);
    return previous;
}

void RecordingDC::FillRect(const Rect& rc, const Brush& brush) {
    DcCall& call = Record(DcOp::FillRect);
    call.rc = rc;
    call.brush = brush;
}

void RecordingDC::Rectangle(int left, int top, int right, int bottom) {
    Record(DcOp::Rectangle).rc = Rect{left, top, right, bottom};
}

void RecordingDC::Ellipse(int left, int top, int right, int bottom) {
    Record(DcOp::Ellipse).rc = Rect{left, top, right, bottom};
}

void RecordingDC::MoveTo(int x, int y) {
    position_ = Point{x, y};
    Record(DcOp::MoveTo).to = position_;
}

void RecordingDC::LineTo(int x, int y) {
    DcCall& call = Record(DcOp::LineTo);
    // After MoveTo(2, 3), LineTo(10, 3) records (2, 3) to (10, 3), and the next line starts at
    // (10, 3).
    call.from = position_;
    call.to = Point{x, y};
    position_ = call.to;
}

void RecordingDC::SetTextAlign(TextAlign align) {
    align_ = align;
    Record(DcOp::SetTextAlign);
}

void RecordingDC::TextOut(int x, int y, std::string_view utf8) {
    DcCall& call = Record(DcOp::TextOut);
    call.to = Point{x, y};
    call.text = std::string(utf8);
}

void RecordingDC::BitBlt(int x, int y, int cx, int cy, const MemoryDC& src, int xSrc, int ySrc) {
    DcCall& call = Record(DcOp::BitBlt);
    call.to = Point{x, y};
    call.size = Size{cx, cy};
    // Only the address is kept, so it may be dereferenced only while the source lives.
    call.src = &src;
    call.srcPt = Point{xSrc, ySrc};
}

void RecordingDC::DrawDragRect(const Rect& rc, Size sz, const Rect* last, Size szLast,
                               const Brush& brush) {
    DcCall& call = Record(DcOp::DrawDragRect);
    call.rc = rc;
    call.size = sz;
    call.hasLast = last != nullptr;
    if (last) {
        call.last = *last;
    }
    call.sizeLast = szLast;
    call.brush = brush;
}

Bitmap* RecordingDC::SelectBitmap(Bitmap* bitmap) {
    Bitmap* previous = bitmap_;
    bitmap_ = bitmap;
    Record(DcOp::SelectBitmap).bitmap = bitmap;
    return previous;
}

std::size_t RecordingDC::CountOf(DcOp op) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [op](const DcCall& c) { return c.op == op; }));
}

std::vector<DcCall> RecordingDC::CallsOf(DcOp op) const {
    std::vector<DcCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [op](const DcCall& c) { return c.op == op; });
    return out;
}

std::vector<std::string> RecordingDC::Texts() const {
    std::vector<std::string> out;
    for (const DcCall& c : calls_) {
        if (c.op == DcOp::TextOut) {
            out.push_back(c.text);
        }
    }
    return out;
}

}  // namespace velmora
