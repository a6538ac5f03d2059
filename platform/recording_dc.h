#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device_context.h"
#include "platform/window.h"

namespace velmora {

// Drawing operations a RecordingDC keeps.
enum class DcOp {
    SelectPen,
    FillRect,
    Rectangle,
    Ellipse,
    MoveTo,
    LineTo,
    SetTextAlign,
    TextOut,
    BitBlt,
    DrawDragRect,
    SelectBitmap
};

// One recorded call. Which fields carry meaning depends on op:
// - SelectPen: pen is the pen made current.
// - FillRect: rc and brush. Rectangle, Ellipse: rc as (left, top, right, bottom).
// - MoveTo: to. LineTo: from (the current position before the call) and to.
// - SetTextAlign: align. TextOut: to, text and the align in force.
// - BitBlt: to, size (cx, cy), src and srcPt.
// - DrawDragRect: rc, size (sz), hasLast with last and sizeLast, brush.
// - SelectBitmap: bitmap.
// pen and align are always those current at the call.
struct DcCall {
    DcOp op = DcOp::MoveTo;
    Point from;
    Point to;
    Rect rc;
    Rect last;
    bool hasLast = false;
    Size size;
    Size sizeLast;
    Brush brush;
    Pen pen;
    TextAlign align = TextAlign::Left;
    std::string text;
    const MemoryDC* src = nullptr;
    Point srcPt;
    const Bitmap* bitmap = nullptr;
};

// A bitmap for tests: it holds no pixels, only the description it was created from.
class RecordingBitmap : public Bitmap {
public:
    explicit RecordingBitmap(const BitmapInfo& info) : info_(info) {}
    int Width() const override { return info_.bmWidth; }
    int Height() const override { return info_.bmHeight; }
    const BitmapInfo& Info() const { return info_; }

private:
    BitmapInfo info_;
};

// A memory device context for tests: it draws nothing and keeps every call in order, with its
// coordinates, the pen and text alignment current at the time, and its text. It serves as a
// window's screen device context as well.
class RecordingDC : public MemoryDC {
public:
    RecordingDC();
    RecordingDC(const RecordingDC&) = delete;
    RecordingDC& operator=(const RecordingDC&) = delete;

    const Pen* SelectPen(const Pen* pen) override;
    void FillRect(const Rect& rc, const Brush& brush) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetTextAlign(TextAlign align) override;
    void TextOut(int x, int y, std::string_view utf8) override;
    void BitBlt(int x, int y, int cx, int cy, const MemoryDC& src, int xSrc, int ySrc) override;
    void DrawDragRect(const Rect& rc, Size sz, const Rect* last, Size szLast,
                      const Brush& brush) override;
    Bitmap* SelectBitmap(Bitmap* bitmap) override;

    const std::vector<DcCall>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    std::size_t CountOf(DcOp op) const;
    // The calls of one kind, in order.
    std::vector<DcCall> CallsOf(DcOp op) const;
    // The texts drawn, in order.
    std::vector<std::string> Texts() const;

    // The pen a new device context holds: solid, black, 1 pixel.
    const Pen* DefaultPen() const { return &defaultPen_; }
    const Pen* CurrentPen() const { return pen_; }
    TextAlign CurrentAlign() const { return align_; }
    Point CurrentPosition() const { return position_; }
    // nullptr while the default bitmap is selected.
    Bitmap* CurrentBitmap() const { return bitmap_; }

private:
    DcCall& Record(DcOp op);

    Pen defaultPen_;
    const Pen* pen_;
    TextAlign align_ = TextAlign::Left;
    Point position_;
    Bitmap* bitmap_ = nullptr;
    std::vector<DcCall> calls_;
};

}  // namespace velmora
