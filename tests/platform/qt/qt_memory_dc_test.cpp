// The memory device context: bitmap selection, the picture it exposes, block copies and the
// inverted drag rectangle.
#include "platform/qt/qt_memory_dc.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/qt/qt_bitmap.h"
#include "tests/support/pixel_test_support.h"

namespace velmora {
namespace {

using test::At;
using test::Changed;
using test::FirstDifference;

// Colour keeps blue in the high byte and red in the low one: 0xD9FFFF is red 0xFF, green 0xFF,
// blue 0xD9. Blue in a 40 x 30 Stripes picture reaches only 39 + 29 = 68, so no copied pixel can
// pass for background.
constexpr Colour kBackground = 0xD9FFFF;

// The built-in 1 x 1 bitmap is reported as null and comes back when null is selected, so a caller
// can restore the earlier state by handing back whatever SelectBitmap returned.
TEST(QtMemoryDC, SelectBitmapReturnsThePreviousOneAndNullForTheDefault) {
    QtMemoryDC dc;
    EXPECT_EQ(dc.Image().size(), QSize(1, 1)) << "a new memory context holds a 1 x 1 bitmap";
    QtBitmap a(30, 20);
    QtBitmap b(10, 10);
    EXPECT_EQ(dc.SelectBitmap(&a), nullptr);
    EXPECT_EQ(dc.Image().size(), QSize(30, 20));
    EXPECT_EQ(dc.SelectBitmap(&b), &a);
    EXPECT_EQ(dc.SelectBitmap(nullptr), &b);
    EXPECT_EQ(dc.Image().size(), QSize(1, 1));
}

// 40000 x 10 is only 400000 pixels, so that row fails on the length of a side and not on memory. A
// refusal is a null pointer, hence the check before size and format are read.
TEST(QtMemoryDC, BitmapFromInfoRefusesSizesThatCannotBeAllocated) {
    struct Row {
        const char* name;
        int width;
        int height;
        bool ok;
    };
    const Row rows[] = {{"1024 x 768", 1024, 768, true},
                        {"zero width", 0, 768, false},
                        {"negative height", 100, -5, false},
                        {"beyond the largest side", 40000, 10, false},
                        {"int max", INT_MAX, INT_MAX, false}};
    for (const Row& r : rows) {
        BitmapInfo bm;
        bm.bmWidth = r.width;
        bm.bmHeight = r.height;
        bm.bmPlanes = 1;
        bm.bmBitsPixel = 32;
        const auto bitmap = QtBitmap::FromInfo(bm);
        EXPECT_EQ(bitmap != nullptr, r.ok) << r.name;
        if (bitmap) {
            EXPECT_EQ(bitmap->Width(), r.width) << r.name;
            EXPECT_EQ(bitmap->Image().format(), QImage::Format_RGB32) << r.name;
        }
    }
}

TEST(QtMemoryDC, ImageHoldsEverythingDrawnSoFar) {
    QtMemoryDC dc;
    QtBitmap bitmap(20, 10);
    dc.SelectBitmap(&bitmap);
    dc.FillRect(Rect{0, 0, 20, 10}, Brush{kBackground});
    const Pen red{1, 0x0000C8};
    dc.SelectPen(&red);
    dc.MoveTo(2, 4);
    dc.LineTo(12, 4);
    // No Flush stands between drawing and reading: Image() itself has to bring pending output into
    // the picture.
    const QImage& img = dc.Image();
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(At(img, x, 4), x >= 2 && x < 12 ? red.colour : kBackground) << "x " << x;
    }
}

// The source has a distinct colour per pixel, so that a shifted copy shows.
void Stripes(QtMemoryDC& dc, QtBitmap& bitmap) {
    // The bitmap stays selected on return, so it has to live as long as dc draws or is read.
    dc.SelectBitmap(&bitmap);
    QImage& img = bitmap.Image();
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // 7 and 11 are odd, so the products stay distinct modulo 256 for up to 256 columns and
            // rows: x 37 gives 259 & 0xFF = 3, a value no smaller x yields.
            img.setPixel(x, y, qRgb(x * 7 & 0xFF, y * 11 & 0xFF, (x + y) & 0xFF));
        }
    }
}

TEST(QtMemoryDC, BitBltCopiesPlainlyAndClipsAtBothEdges) {
    struct Row {
        const char* name;
        int x, y, cx, cy, xs, ys;
    };
    const Row rows[] = {
        {"whole picture at the origin", 0, 0, 40, 30, 0, 0},
        {"shifted right and down", 5, 3, 40, 30, 0, 0},
        {"shifted left and up", -7, -4, 40, 30, 0, 0},
        {"from inside the source", 2, 2, 10, 8, 20, 15},
        {"source beyond its edge", 0, 0, 40, 30, 35, 25},
        {"huge offsets", INT_MAX - 5, INT_MIN + 5, 40, 30, 0, 0},
        {"nothing: zero width", 0, 0, 0, 30, 0, 0},
    };
    for (const bool fast : {true, false}) {
        for (const Row& r : rows) {
            QtMemoryDC src;
            QtBitmap srcBitmap(40, 30);
            Stripes(src, srcBitmap);
            QtMemoryDC dst;
            // Smaller than the 40 x 30 source, so even the copy at the origin is clipped at the
            // right and bottom.
            QtBitmap dstBitmap(36, 26);
            dst.SelectBitmap(&dstBitmap);
            dst.Painter().SetFastPaths(fast);
            dst.FillRect(Rect{0, 0, 36, 26}, Brush{kBackground});
            dst.BitBlt(r.x, r.y, r.cx, r.cy, src, r.xs, r.ys);
            const QImage& out = dst.Image();
            const QImage& in = src.Image();
            for (int y = 0; y < out.height(); ++y) {
                for (int x = 0; x < out.width(); ++x) {
                    // Computed in long long because the huge offsets leave the int range: y 25
                    // minus (INT_MIN + 5) is 2147483668.
                    const long long sx = static_cast<long long>(x) - r.x + r.xs;
                    const long long sy = static_cast<long long>(y) - r.y + r.ys;
                    // A pixel is copied only if it lies in the requested block and its source
                    // pixel exists; otherwise the destination keeps its colour. With xs 35 and a
                    // source 40 wide, x 0 to 4 are copied and x 5 onwards stays background.
                    const bool copied = x - static_cast<long long>(r.x) >= 0 &&
                                        x - static_cast<long long>(r.x) < r.cx &&
                                        y - static_cast<long long>(r.y) >= 0 &&
                                        y - static_cast<long long>(r.y) < r.cy && sx >= 0 &&
                                        sx < in.width() && sy >= 0 && sy < in.height();
                    const Colour expected =
                        copied ? At(in, static_cast<int>(sx), static_cast<int>(sy)) : kBackground;
                    ASSERT_EQ(At(out, x, y), expected)
                        << r.name << (fast ? " fast" : " plain") << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(QtMemoryDC, BitBltWithinOnePictureCopiesTheOriginalPixels) {
    for (const bool fast : {true, false}) {
        QtMemoryDC dc;
        QtBitmap bitmap(40, 30);
        Stripes(dc, bitmap);
        dc.Painter().SetFastPaths(fast);
        // A deep copy, since Image() returns a reference to the picture that the next call
        // changes.
        const QImage before = dc.Image().copy();
        // Source and destination overlap. A plain top-left to bottom-right loop would fail: (6,4)
        // needs the original (3,2), which by then already holds (0,0).
        dc.BitBlt(3, 2, 40, 30, dc, 0, 0);
        const QImage& after = dc.Image();
        for (int y = 2; y < 30; ++y) {
            for (int x = 3; x < 40; ++x) {
                ASSERT_EQ(At(after, x, y), At(before, x - 3, y - 2))
                    << (fast ? "fast" : "plain") << " at " << x << "," << y;
            }
        }
    }
}

TEST(QtMemoryDC, DragRectInvertsOutlinesAndASecondPassRestoresEveryPixel) {
    QtMemoryDC dc;
    QtBitmap bitmap(60, 40);
    Stripes(dc, bitmap);
    const QImage original = dc.Image().copy();
    const Brush white{0xFFFFFF};
    const Rect band{10, 8, 30, 20};
    dc.DrawDragRect(band, Size{1, 1}, nullptr, Size{1, 1}, white);
    const QImage& shown = dc.Image();
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const bool in = x >= 10 && x < 30 && y >= 8 && y < 20;
            // The four corners belong to two sides but must be inverted once; a second inversion
            // would cancel the first and leave them unchanged.
            const bool edge = in && (x == 10 || x == 29 || y == 8 || y == 19);
            const Colour o = At(original, x, y);
            // At (10,8) Stripes gives red 70, green 88, blue 18, colour 0x125846, which shows as
            // 0xEDA7B9.
            ASSERT_EQ(At(shown, x, y), edge ? (o ^ 0xFFFFFF) : o) << "band at " << x << "," << y;
        }
    }
    // Moving the band: the old one vanishes and the new one shows in the same step.
    const Rect moved{15, 10, 50, 35};
    // Passing the old band inverts it a second time, which erases it. Inversion does not depend on
    // order, so crossings such as (15,19) also come back once the next call removes the new band.
    dc.DrawDragRect(moved, Size{1, 1}, &band, Size{1, 1}, white);
    dc.DrawDragRect(moved, Size{1, 1}, nullptr, Size{1, 1}, white);
    EXPECT_EQ(FirstDifference(dc.Image(), original), "");
    // Thick and partly outside, and the empty rectangle with no outline.
    dc.DrawDragRect(Rect{-5, -5, 20, 70}, Size{3, 2}, nullptr, Size{}, white);
    dc.DrawDragRect(Rect{-5, -5, 20, 70}, Size{3, 2}, nullptr, Size{}, white);
    // Drawn once only: a zero-width rectangle must invert nothing, so a single stray pixel would
    // show in the comparison.
    dc.DrawDragRect(Rect{5, 5, 5, 30}, Size{1, 1}, nullptr, Size{}, white);
    EXPECT_EQ(FirstDifference(dc.Image(), original), "");
}

}  // namespace
}  // namespace velmora
