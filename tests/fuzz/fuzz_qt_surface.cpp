// The Qt drawing surface under random drawing calls with coordinates anywhere in the int range:
// lines of every pen width, rectangles, ellipses, fills, texts, block copies from a second picture
// and drag rectangles, on small pictures at device pixel ratios 1 and 2. The same calls go to one
// surface with the fast paths (direct pixel writes) and one without (every call to QPainter).
// Properties: nothing reads or writes outside an image (the sanitizers), no call hangs on huge
// coordinates (libFuzzer's time limit), and both surfaces end with the same pixels.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_memory_dc.h"
#include "tests/fuzz/fuzz_support.h"

namespace velmora::fuzz {
namespace {

// Each input is decoded into a picture size, a source picture and up to 40 drawing calls, and Draw
// applies each decoded call to two surfaces that differ only in their fast-path flag. Pen,
// position and alignment carry over from one call to the next, so both surfaces must receive the
// same calls in the same order. The pixels are compared once, after the last call, so a difference
// may stem from a much earlier one. The Qt application has to exist before the first input runs.
constexpr int kMaxSide = 72;
constexpr int kMaxCalls = 40;

// Pairs of these overflow plain int arithmetic: INT_MAX - INT_MIN needs 33 bits, so a width or an
// offset taken from two coordinates must be widened or clipped first.
constexpr int kEdgeCoordinates[] = {INT_MIN,    INT_MIN + 1, -1000000000, -65536, -32768,
                                    -1,         0,           1,           32767,  65536,
                                    1000000000, INT_MAX - 1, INT_MAX};
// The pens of the chart, and widths it never uses; they outlive every surface.
constexpr Pen kPens[] = {{1, 0x000000}, {1, 0xDCDCDC}, {2, 0x0000C8}, {0, 0x808080},
                         {3, 0xC80000}, {4, 0x00C800}, {-1, 0x123456}};
constexpr std::string_view kTexts[] = {"0", "-0.000010", "2e+06", "сплайн", "Y", ""};

// Cases 2 and 3 share the default, so about half the coordinates fall in -144 .. 216, on or near a
// picture of at most 72 a side. Without them, few calls would touch a pixel and the comparison
// would see little.
int Coordinate(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return in.PickValueInArray(kEdgeCoordinates);
        case 1:
            return in.ConsumeIntegral<int>();
        default:
            return in.ConsumeIntegralInRange<int>(-2 * kMaxSide, 3 * kMaxSide);
    }
}

// VELMORA_FUZZ_TRACE=1 prints every call, to turn a reproducer into a test case.
bool Tracing() {
    // Read once, at the first call. Only the variable's presence counts, so even
    // VELMORA_FUZZ_TRACE=0 turns the trace on.
    static const bool on = std::getenv("VELMORA_FUZZ_TRACE") != nullptr;
    return on;
}

// The arguments are evaluated even when tracing is off, so they must not consume fuzz input or
// change state that the drawing needs.
template <typename... Args>
void Trace(const char* format, Args... args) {
    if (Tracing()) {
        std::fprintf(stderr, format, args...);
    }
}

// Braces evaluate their items left to right, which fixes the field each input byte feeds; the
// arguments of an ordinary function call have no such order. The edges are not sorted, so left may
// exceed right and top may exceed bottom.
Rect AnyRect(FuzzedDataProvider& in) {
    return Rect{Coordinate(in), Coordinate(in), Coordinate(in), Coordinate(in)};
}

// The range reaches below zero on purpose: a drag frame's thickness may come out negative, zero or
// a few pixels.
Size AnySize(FuzzedDataProvider& in) {
    return Size{in.ConsumeIntegralInRange<int>(-2, 6), in.ConsumeIntegralInRange<int>(-2, 6)};
}

// One picture drawn with or without the fast paths.
struct Surface {
    Surface(int width, int height, qreal ratio, bool fast) : bitmap(width, height, ratio) {
        // A new image holds whatever its memory held; both surfaces start alike.
        bitmap.Image().fill(0xFFFFFFFF);
        dc.SelectBitmap(&bitmap);
        dc.Painter().SetFastPaths(fast);
    }
    // Deselects while both members still exist. The bitmap is declared before dc, so it is built
    // first and destroyed last, and dc does not outlive the picture it draws on.
    ~Surface() { dc.SelectBitmap(nullptr); }
    QtBitmap bitmap;
    QtMemoryDC dc;
};

// Every value is consumed once, into a local, and then handed to both contexts; consuming inside
// the two calls would give them different arguments. The trace comes before the drawing, so a call
// that crashes or hangs is the last one printed.
void Draw(FuzzedDataProvider& in, const Pen* pens, std::size_t penCount, const MemoryDC& source,
          DeviceContext& a, DeviceContext& b) {
    switch (in.ConsumeIntegralInRange<int>(0, 9)) {
        case 0: {
            const Pen* pen = &pens[in.ConsumeIntegralInRange<std::size_t>(0, penCount - 1)];
            Trace("SelectPen(width %d, colour %06x)\n", pen->width, pen->colour);
            a.SelectPen(pen);
            b.SelectPen(pen);
            break;
        }
        case 1: {
            const Rect rc = AnyRect(in);
            const Brush brush{in.ConsumeIntegral<Colour>() & 0xFFFFFF};
            Trace("FillRect(%d, %d, %d, %d, %06x)\n", rc.left, rc.top, rc.right, rc.bottom,
                  brush.colour);
            a.FillRect(rc, brush);
            b.FillRect(rc, brush);
            break;
        }
        case 2: {
            const Rect rc = AnyRect(in);
            Trace("Rectangle(%d, %d, %d, %d)\n", rc.left, rc.top, rc.right, rc.bottom);
            a.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
            b.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
            break;
        }
        case 3: {
            // Mostly the point circles of the chart, sometimes any box.
            Rect rc = AnyRect(in);
            if (in.ConsumeBool()) {
                // Clamping keeps left + 10 within int: INT_MAX becomes INT_MAX - 10, and the right
                // edge is then exactly INT_MAX. Otherwise the harness itself would overflow.
                const int left = std::min(rc.left, INT_MAX - 10);
                const int top = std::min(rc.top, INT_MAX - 10);
                rc = Rect{left, top, left + 10, top + 10};
            }
            Trace("Ellipse(%d, %d, %d, %d)\n", rc.left, rc.top, rc.right, rc.bottom);
            a.Ellipse(rc.left, rc.top, rc.right, rc.bottom);
            b.Ellipse(rc.left, rc.top, rc.right, rc.bottom);
            break;
        }
        case 4: {
            const int x = Coordinate(in);
            const int y = Coordinate(in);
            Trace("MoveTo(%d, %d)\n", x, y);
            a.MoveTo(x, y);
            b.MoveTo(x, y);
            break;
        }
        case 5:
        // Two of the ten cases draw lines, which makes them twice as frequent as any other single
        // call.
        case 6: {
            const int x = Coordinate(in);
            const int y = Coordinate(in);
            Trace("LineTo(%d, %d)\n", x, y);
            a.LineTo(x, y);
            b.LineTo(x, y);
            break;
        }
        case 7: {
            const TextAlign align =
                in.PickValueInArray({TextAlign::Left, TextAlign::Right, TextAlign::Center});
            const int x = Coordinate(in);
            const int y = Coordinate(in);
            const std::string_view text = in.PickValueInArray(kTexts);
            Trace("TextOut(align %d, %d, %d, \"%s\")\n", static_cast<int>(align), x, y,
                  std::string(text).c_str());
            a.SetTextAlign(align);
            b.SetTextAlign(align);
            a.TextOut(x, y, text);
            b.TextOut(x, y, text);
            break;
        }
        case 8: {
            const int x = Coordinate(in);
            const int y = Coordinate(in);
            const int cx = Coordinate(in);
            const int cy = Coordinate(in);
            const int xs = Coordinate(in);
            const int ys = Coordinate(in);
            Trace("BitBlt(%d, %d, %d, %d, source, %d, %d)\n", x, y, cx, cy, xs, ys);
            a.BitBlt(x, y, cx, cy, source, xs, ys);
            b.BitBlt(x, y, cx, cy, source, xs, ys);
            break;
        }
        default: {
            const Rect rc = AnyRect(in);
            const Size sz = AnySize(in);
            const bool hasLast = in.ConsumeBool();
            // Consumed even without a previous rectangle, so hasLast does not shift the meaning of
            // the bytes that follow.
            const Rect last = AnyRect(in);
            const Size szLast = AnySize(in);
            const Brush brush{0xFFFFFF};
            Trace("DrawDragRect((%d, %d, %d, %d), (%d, %d), ", rc.left, rc.top, rc.right, rc.bottom,
                  sz.cx, sz.cy);
            Trace(hasLast ? "(%d, %d, %d, %d), (%d, %d))\n" : "none (%d %d %d %d), (%d, %d))\n",
                  last.left, last.top, last.right, last.bottom, szLast.cx, szLast.cy);
            a.DrawDragRect(rc, sz, hasLast ? &last : nullptr, szLast, brush);
            b.DrawDragRect(rc, sz, hasLast ? &last : nullptr, szLast, brush);
            break;
        }
    }
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Must precede the QGuiApplication, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps a reference to argc and uses argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "fuzz_qt_surface";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    using namespace velmora::fuzz;
    FuzzedDataProvider in(data, size);
    const int width = in.ConsumeIntegralInRange<int>(1, kMaxSide);
    const int height = in.ConsumeIntegralInRange<int>(1, kMaxSide);
    // One value in four selects ratio 2. Exhausted input yields the lowest value of a range, so
    // empty input gives 1 x 1 pictures at ratio 2 and no drawing calls.
    const qreal ratio = in.ConsumeIntegralInRange<int>(0, 3) == 0 ? 2.0 : 1.0;
    Trace("picture %d x %d at ratio %g\n", width, height, ratio);
    Surface fast(width, height, ratio, true);
    Surface plain(width, height, ratio, false);
    const int sourceWidth = in.ConsumeIntegralInRange<int>(1, kMaxSide);
    const int sourceHeight = in.ConsumeIntegralInRange<int>(1, kMaxSide);
    Trace("source %d x %d\n", sourceWidth, sourceHeight);
    Surface source(sourceWidth, sourceHeight, ratio, true);
    // Two colours side by side, meeting at x = 36, let a copy from the wrong column show up. The
    // rectangles are sized for the largest source and rely on clipping; a source 20 wide holds
    // only the first colour.
    source.dc.FillRect(Rect{0, 0, kMaxSide / 2, kMaxSide}, Brush{0xC80000});
    source.dc.FillRect(Rect{kMaxSide / 2, 0, kMaxSide, kMaxSide}, Brush{0x00C800});

    for (int call = 0; call < kMaxCalls && in.remaining_bytes() > 0; ++call) {
        Draw(in, kPens, std::size(kPens), source.dc, fast.dc, plain.dc);
    }
    const QImage& a = fast.dc.Image();
    const QImage& b = plain.dc.Image();
    if (a != b) {
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    std::fprintf(stderr,
                                 "first difference at device pixel (%d, %d): %08x fast, "
                                 "%08x plain\n",
                                 x, y, a.pixel(x, y), b.pixel(x, y));
                    // Ends the outer loop too, since break leaves only the inner one; just the
                    // first difference in row order is printed.
                    y = a.height();
                    break;
                }
            }
        }
    }
    Require(a == b, "the fast paths draw the same pixels as plain QPainter");
    return 0;
}
