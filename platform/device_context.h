#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/geometry.h"
#include "platform/pen.h"

namespace velmora {

class MemoryDC;

// Text reference point along the text; vertically the reference is the top of the text. The
// values are fixed: traces and recorded calls print them as numbers, and tests compare those.
enum class TextAlign { Left = 0, Right = 2, Center = 6 };

// What the chart needs of a drawing surface. A new device context holds a black 1-pixel pen, the
// white brush (the interior of rectangles and ellipses, which nothing changes), text alignment
// Left and the current position (0, 0). Text is black on an opaque white box in the default font,
// whatever pen is selected.
class DeviceContext {
public:
    virtual ~DeviceContext() = default;

    // Makes `pen` current and returns the pen that was current (the device context's own default
    // pen at first). The pen must stay alive while it is selected.
    virtual const Pen* SelectPen(const Pen* pen) = 0;
    virtual void FillRect(const Rect& rc, const Brush& brush) = 0;
    // Outline in the current pen, interior in the white brush.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A line in the current pen from the current position; it covers its start point and stops
    // before (x, y), which becomes the current position.
    virtual void LineTo(int x, int y) = 0;
    // The lines from each point to the next, each drawn as MoveTo(points[i - 1]) and
    // LineTo(points[i]) draw it, so the current position ends at the last point; fewer than two
    // points draw nothing. Surfaces that can draw a long run faster than call by call override it.
    virtual void Polyline(std::span<const Point> points) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            MoveTo(points[i - 1].x, points[i - 1].y);
            LineTo(points[i].x, points[i].y);
        }
    }
    virtual void SetTextAlign(TextAlign align) = 0;
    virtual void TextOut(int x, int y, std::string_view utf8) = 0;
    // Plain copy of cx x cy pixels from (xSrc, ySrc) of `src` to (x, y).
    virtual void BitBlt(int x, int y, int cx, int cy, const MemoryDC& src, int xSrc, int ySrc) = 0;
    // Inverts the outline of `rc` (sz thick, inside its edge) and, in the same step, the outline of
    // `last` when given, so that the old band vanishes and the new one shows. An empty rectangle
    // has no outline. `brush` is the pattern of the inversion.
    virtual void DrawDragRect(const Rect& rc, Size sz, const Rect* last, Size szLast,
                              const Brush& brush) = 0;
};

// Pixels that can be selected into a memory device context.
class Bitmap {
public:
    virtual ~Bitmap() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

// An off-screen device context. A new one holds the platform's default 1 x 1 bitmap.
class MemoryDC : public DeviceContext {
public:
    // Selects `bitmap` (must outlive the selection) and returns the bitmap it replaces; nullptr
    // stands for the default one.
    virtual Bitmap* SelectBitmap(Bitmap* bitmap) = 0;
};

}  // namespace velmora
