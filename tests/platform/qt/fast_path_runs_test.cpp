// The fast paths that work across calls: a run of lines in one Polyline call, fills and thin
// horizontal and vertical lines kept and written row by row (left out under a rectangle drawn
// over them), and the text boxes and circle stamps shared by every surface. Each is held to
// call-by-call painting pixel for pixel, and to the calls a recording surface keeps.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "platform/qt/ellipse_stamps.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_memory_dc.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/qt/text_boxes.h"
#include "platform/recording_dc.h"
#include "tests/support/pixel_test_support.h"

namespace velmora {
namespace {

using test::FirstDifference;

constexpr Colour kBackground = 0x123456;
// The chart's pens and widths it never uses.
const Pen kPens[] = {{1, 0x0000C8}, {1, 0xDCDCDC}, {2, 0xC80000}, {0, 0x808080}, {3, 0x00C800}};

QImage NewImage(int w, int h, qreal ratio) {
    QImage img(static_cast<int>(w * ratio), static_cast<int>(h * ratio), QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(ToQColor(kBackground));
    return img;
}

// Points mostly inside a w x h picture, some on its edges, beyond it or near the int range, with
// repeats (lines of length zero) and long horizontal and vertical stretches.
std::vector<Point> RandomRun(std::mt19937& rng, int w, int h) {
    std::vector<Point> run;
    const int n = 2 + static_cast<int>(rng() % 60);
    Point p{static_cast<int>(rng() % w), static_cast<int>(rng() % h)};
    for (int i = 0; i < n; ++i) {
        switch (rng() % 8) {
            case 0:
                break;
            case 1:
                p.x = static_cast<int>(rng() % (3 * w)) - w;
                break;
            case 2:
                p.y = static_cast<int>(rng() % (3 * h)) - h;
                break;
            case 3:
                p = Point{rng() % 2 == 0 ? INT_MIN : INT_MAX - 1, static_cast<int>(rng() % h)};
                break;
            case 4:
                p = Point{static_cast<int>(rng() % 2) * (w - 1), static_cast<int>(rng() % h)};
                break;
            default: {
                // A short step; one in three horizontal, one in three vertical.
                const int dx = static_cast<int>(rng() % 9) - 4;
                const int dy = static_cast<int>(rng() % 9) - 4;
                const unsigned kind = rng() % 3;
                // Saturated: a step from the edge of the int range stays in it.
                const auto step = [](int v, int d) {
                    return static_cast<int>(
                        std::clamp<long long>(static_cast<long long>(v) + d, INT_MIN, INT_MAX));
                };
                p = Point{step(p.x, kind == 2 ? 0 : dx), step(p.y, kind == 1 ? 0 : dy)};
                break;
            }
        }
        run.push_back(p);
    }
    return run;
}

void LineByLine(DeviceContext& dc, const std::vector<Point>& run) {
    for (std::size_t i = 1; i < run.size(); ++i) {
        dc.MoveTo(run[i - 1].x, run[i - 1].y);
        dc.LineTo(run[i].x, run[i].y);
    }
}

TEST(FastPathRuns, PolylineDrawsTheLinesOfMoveToAndLineToPairs) {
    for (const qreal ratio : {1.0, 2.0}) {
        for (unsigned seed = 1; seed <= 200; ++seed) {
            std::mt19937 rng(seed);
            const Pen& pen = kPens[seed % std::size(kPens)];
            const std::vector<Point> run = RandomRun(rng, 90, 70);
            QImage runImg = NewImage(90, 70, ratio);
            QImage plainImg = NewImage(90, 70, ratio);
            QtPainterDC fast(&runImg);
            QtPainterDC plain(&plainImg);
            plain.SetFastPaths(false);
            fast.SelectPen(&pen);
            plain.SelectPen(&pen);
            fast.Polyline(run);
            LineByLine(plain, run);
            // The current position ends at the last point: a further line starts there. Without
            // it the last point itself shows whether the run stopped before it.
            if (seed % 2 == 0) {
                fast.LineTo(45, 35);
                plain.LineTo(45, 35);
            }
            fast.Flush();
            plain.Flush();
            EXPECT_EQ(FirstDifference(runImg, plainImg), "")
                << "seed " << seed << ", ratio " << ratio << ", pen width " << pen.width;
        }
    }
}

TEST(FastPathRuns, RecordingSurfaceKeepsAPolylineAsItsMoveToAndLineToPairs) {
    const std::vector<Point> run = {{1, 2}, {5, 2}, {5, 2}, {-7, 40}};
    RecordingDC polyline;
    RecordingDC pairs;
    polyline.Polyline(run);
    LineByLine(pairs, run);
    ASSERT_EQ(polyline.Calls().size(), 6u);
    ASSERT_EQ(polyline.Calls().size(), pairs.Calls().size());
    for (std::size_t i = 0; i < pairs.Calls().size(); ++i) {
        const DcCall& a = polyline.Calls()[i];
        const DcCall& b = pairs.Calls()[i];
        EXPECT_EQ(a.op, b.op) << "call " << i;
        EXPECT_EQ(a.from, b.from) << "call " << i;
        EXPECT_EQ(a.to, b.to) << "call " << i;
    }
    EXPECT_EQ(polyline.CurrentPosition(), (Point{-7, 40}));

    RecordingDC single;
    single.Polyline(std::vector<Point>{{3, 4}});
    EXPECT_TRUE(single.Calls().empty()) << "one point draws nothing";
}

// Fills, rectangles and axis lines (kept) mixed with what is not kept (diagonal lines, circles,
// text, a copy of the picture into itself), and the picture read in between.
void RandomFills(QtMemoryDC& dc, unsigned seed, std::vector<QImage>* snapshots) {
    std::mt19937 rng(seed);
    const auto coord = [&](int range) {
        return rng() % 10 == 0 ? (rng() % 2 == 0 ? INT_MIN + 1 : INT_MAX - 1)
                               : static_cast<int>(rng() % (range + 40)) - 20;
    };
    for (int i = 0; i < 50; ++i) {
        switch (rng() % 9) {
            case 0:
                dc.FillRect(Rect{coord(120), coord(90), coord(120), coord(90)},
                            Brush{static_cast<Colour>(rng() & 0xFFFFFF)});
                break;
            case 1:
            case 2:
                dc.Rectangle(coord(120), coord(90), coord(120), coord(90));
                break;
            case 3:
                dc.SelectPen(&kPens[rng() % std::size(kPens)]);
                break;
            case 4: {
                const int x = coord(120);
                const int y = coord(90);
                dc.MoveTo(x, y);
                dc.LineTo(rng() % 2 == 0 ? x : coord(120), rng() % 2 == 0 ? y : coord(90));
                break;
            }
            case 5:
                dc.MoveTo(coord(120), coord(90));
                dc.LineTo(coord(120), coord(90));
                break;
            case 6:
                dc.Ellipse(coord(120), coord(90), coord(120), coord(90));
                break;
            case 7:
                dc.TextOut(coord(120), coord(90), rng() % 2 == 0 ? "0.25" : "Y");
                break;
            default:
                if (rng() % 2 == 0) {
                    dc.BitBlt(coord(120), coord(90), 40, 30, dc, coord(120), coord(90));
                } else {
                    snapshots->push_back(dc.Image().copy());
                }
                break;
        }
    }
}

TEST(FastPathRuns, KeptFillsGiveThePixelsOfFillingAtOnce) {
    for (const qreal ratio : {1.0, 2.0}) {
        for (unsigned seed = 1; seed <= 300; ++seed) {
            QtBitmap fastBitmap(120, 90, ratio);
            QtBitmap plainBitmap(120, 90, ratio);
            fastBitmap.Image().fill(ToQColor(kBackground));
            plainBitmap.Image().fill(ToQColor(kBackground));
            QtMemoryDC fast;
            QtMemoryDC plain;
            fast.SelectBitmap(&fastBitmap);
            plain.SelectBitmap(&plainBitmap);
            plain.Painter().SetFastPaths(false);
            std::vector<QImage> fastSnapshots;
            std::vector<QImage> plainSnapshots;
            RandomFills(fast, seed, &fastSnapshots);
            RandomFills(plain, seed, &plainSnapshots);
            ASSERT_EQ(fastSnapshots.size(), plainSnapshots.size());
            for (std::size_t k = 0; k < fastSnapshots.size(); ++k) {
                EXPECT_EQ(FirstDifference(fastSnapshots[k], plainSnapshots[k]), "")
                    << "seed " << seed << ", ratio " << ratio << ", picture read " << k;
            }
            EXPECT_EQ(FirstDifference(fast.Image(), plain.Image()), "")
                << "seed " << seed << ", ratio " << ratio;
            fast.SelectBitmap(nullptr);
            plain.SelectBitmap(nullptr);
        }
    }
}

// More fills than the queue keeps, over a rectangle drawn last: the first ones must not be lost.
TEST(FastPathRuns, ManyKeptFillsBeforeARectangle) {
    QImage fastImg = NewImage(300, 40, 1.0);
    QImage plainImg = NewImage(300, 40, 1.0);
    QtPainterDC fast(&fastImg);
    QtPainterDC plain(&plainImg);
    plain.SetFastPaths(false);
    for (QtPainterDC* dc : {&fast, &plain}) {
        dc->SelectPen(&kPens[0]);
        for (int i = 0; i < 3 * static_cast<int>(FillQueue::kCapacity) / 2; ++i) {
            dc->MoveTo(i % 300, 0);
            dc->LineTo(i % 300, 40 - i % 7);
        }
        dc->Rectangle(10, 5, 290, 35);
        dc->Flush();
    }
    EXPECT_EQ(FirstDifference(fastImg, plainImg), "");
}

// The text boxes and circle stamps one surface made serve the next, at another device pixel
// ratio too, and give that surface the pixels it would draw itself.
TEST(FastPathRuns, SharedTextBoxesAndStampsGiveEverySurfaceItsOwnPixels) {
    TextBoxes::ForgetAll();
    EllipseStamps::Shared().Forget();
    const char* texts[] = {"0.25", "-1e+06", "Неравномерное разбиение", "17", "Y"};
    const auto scene = [&](QtPainterDC& dc) {
        dc.SelectPen(&kPens[2]);
        int y = 2;
        for (const char* t : texts) {
            dc.TextOut(3, y, t);
            dc.Ellipse(150, y, 160, y + 10);
            y += 16;
        }
        dc.Flush();
    };
    for (const qreal ratio : {2.0, 1.0, 1.0}) {
        QImage fastImg = NewImage(200, 90, ratio);
        QImage plainImg = NewImage(200, 90, ratio);
        QtPainterDC fast(&fastImg);
        QtPainterDC plain(&plainImg);
        plain.SetFastPaths(false);
        scene(fast);
        scene(plain);
        EXPECT_EQ(FirstDifference(fastImg, plainImg), "") << "ratio " << ratio;
    }
    const QFont font = QtPainterDC::DefaultFont();
    EXPECT_EQ(&TextBoxes::Of(font), &TextBoxes::Of(QtPainterDC::DefaultFont()));
    EXPECT_TRUE(TextBoxes::Of(font).Get("0.25").boxOnly)
        << "a label's glyphs stay in its box, so the box alone is copied";
}

}  // namespace
}  // namespace velmora
