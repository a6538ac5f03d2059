#pragma once

#include <QImage>
#include <memory>

#include "platform/device_context.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_painter_dc.h"

namespace velmora {

// The off-screen device context: draws with a QtPainterDC into the image of the selected
// QtBitmap. A new one holds its own 1 x 1 bitmap, so that drawing before a bitmap is selected
// lands on a surface of its own instead of nowhere.
class QtMemoryDC : public MemoryDC {
public:
    QtMemoryDC();
    ~QtMemoryDC() override;
    QtMemoryDC(const QtMemoryDC&) = delete;
    QtMemoryDC& operator=(const QtMemoryDC&) = delete;

    // Only a QtBitmap can be selected; any other bitmap selects the default one.
    Bitmap* SelectBitmap(Bitmap* bitmap) override;

    // The picture, with everything drawn so far in it: for block copies to a screen and for
    // saving. Valid until the next drawing call or bitmap selection.
    const QImage& Image() const;
    QtBitmap* SelectedBitmap() const { return selected_; }
    QtPainterDC& Painter() { return painter_; }

    const Pen* SelectPen(const Pen* pen) override { return painter_.SelectPen(pen); }
    // A picture starts with its background: a fresh surface brings in the rows the fill covers
    // at once (QtBitmap::CommitRows).
    void FillRect(const Rect& rc, const Brush& brush) override {
        selected_->CommitRows(rc.bottom);
        painter_.FillRect(rc, brush);
    }
    void Rectangle(int left, int top, int right, int bottom) override {
        painter_.Rectangle(left, top, right, bottom);
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        painter_.Ellipse(left, top, right, bottom);
    }
    void MoveTo(int x, int y) override { painter_.MoveTo(x, y); }
    void LineTo(int x, int y) override { painter_.LineTo(x, y); }
    void Polyline(std::span<const Point> points) override { painter_.Polyline(points); }
    void SetTextAlign(TextAlign align) override { painter_.SetTextAlign(align); }
    void TextOut(int x, int y, std::string_view utf8) override { painter_.TextOut(x, y, utf8); }
    void BitBlt(int x, int y, int cx, int cy, const MemoryDC& src, int xSrc, int ySrc) override {
        painter_.BitBlt(x, y, cx, cy, src, xSrc, ySrc);
    }
    void DrawDragRect(const Rect& rc, Size sz, const Rect* last, Size szLast,
                      const Brush& brush) override {
        painter_.DrawDragRect(rc, sz, last, szLast, brush);
    }

private:
    QtBitmap defaultBitmap_;
    QtBitmap* selected_;
    // Flushing for Image() changes no picture, only when its pixels are written.
    mutable QtPainterDC painter_;
};

}  // namespace velmora
