// The mouse gestures of a chart on the recording host: click zoom by the exact flag set, the
// rubber band in free and aspect-locked mode, the x-only refit on release, the right-drag pan
// with its preview on the screen, and moves that must do nothing. Then the gestures that leave
// the window, with real Qt mouse events through the window system's delivery.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "platform/qt/qt_memory_dc.h"
#include "platform/qt/qt_window_host.h"
#include "platform/recording_dc.h"
#include "platform/recording_window_host.h"

namespace velmora {
namespace {

// Zoom tolerance: the expected offsets evaluate the zoom step's formula independently, so they
// may differ from the chart's in the last bits only.
constexpr double kTol = 1e-9;

std::string Str(const Rect& rc) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%d, %d, %d, %d)", rc.left, rc.top, rc.right, rc.bottom);
    return buf;
}

// A chart with one array of five points on an 800 x 600 client area, created on the recording
// host; the screen's record starts empty.
class ChartOnHost {
public:
    ChartOnHost(int bZoomXY, int bFreeAspect) {
        zoomFactor = 2.0;
        chart = std::make_unique<Chart>(0);
        chart->SetMode(bZoomXY, bFreeAspect);
        chart->SetAxes(1.0, 1.0, "x", "y");
        chart->AddArray(&x, &y, nullptr, 0xC80000, 1, "data", 0, 0);
        chart->AttachHost(&host);
        chart->OnCreateClient();
        host.ScreenDC().Clear();
        host.ClearCursors();
    }
    ~ChartOnHost() { chart.reset(); }

    RecordingDC& Screen() { return host.ScreenDC(); }

    RecordingWindowHost host;
    std::vector<double> x{0.0, 1.0, 2.0, 3.0, 4.0};
    std::vector<double> y{0.0, 1.0, 4.0, 9.0, 16.0};
    std::unique_ptr<Chart> chart;
};

struct View {
    double zoomX, zoomY, offX, offY;
    int xBlit, yBlit, bDragged;
    Rect rcDrag, rcDragLast;
};

View ViewOf(const Chart& c) {
    return View{c.zoomX, c.zoomY,    c.offX,   c.offY,      c.xBlit,
                c.yBlit, c.bDragged, c.rcDrag, c.rcDragLast};
}

void ExpectSameView(const View& want, const View& got, const std::string& what) {
    EXPECT_EQ(want.zoomX, got.zoomX) << what;
    EXPECT_EQ(want.zoomY, got.zoomY) << what;
    EXPECT_EQ(want.offX, got.offX) << what;
    EXPECT_EQ(want.offY, got.offY) << what;
    EXPECT_EQ(want.xBlit, got.xBlit) << what;
    EXPECT_EQ(want.yBlit, got.yBlit) << what;
    EXPECT_EQ(want.bDragged, got.bDragged) << what;
    EXPECT_EQ(want.rcDrag, got.rcDrag) << what << ": " << Str(got.rcDrag);
    EXPECT_EQ(want.rcDragLast, got.rcDragLast) << what << ": " << Str(got.rcDragLast);
}

struct ClickCase {
    const char* name;
    int bZoomXY;
    unsigned flags;
    double fx;  // expected zoom step on x, from the exact flag test
    double fy;  // on y: none in an x-only chart
};

TEST(MouseNavigation, LeftClickZoomsByTheExactFlagSet) {
    const ClickCase cases[] = {
        {"click", 1, MK_LBUTTON, 2.0, 2.0},
        {"Ctrl-click", 1, MK_LBUTTON | MK_CONTROL, 0.5, 0.5},
        {"Ctrl+Shift-click", 1, MK_LBUTTON | MK_CONTROL | MK_SHIFT, 2.0, 2.0},
        {"Shift-click", 1, MK_LBUTTON | MK_SHIFT, 2.0, 2.0},
        {"Ctrl-click with the right button held", 1, MK_LBUTTON | MK_RBUTTON | MK_CONTROL, 2.0,
         2.0},
        {"click, x-only chart", 0, MK_LBUTTON, 2.0, 1.0},
        {"Ctrl-click, x-only chart", 0, MK_LBUTTON | MK_CONTROL, 0.5, 1.0},
        {"Ctrl+Shift-click, x-only chart", 0, MK_LBUTTON | MK_CONTROL | MK_SHIFT, 2.0, 1.0},
    };
    for (const ClickCase& c : cases) {
        ChartOnHost t(c.bZoomXY, 0);
        Chart& ch = *t.chart;
        const View before = ViewOf(ch);
        const int w = ch.cxClient - 2 * ch.nMargin;
        const int h = ch.cyClient - 2 * ch.nMargin;
        ch.OnLButtonDown(c.flags, Point{321, 123});
        // About the centre of the plot area, whatever the pointer.
        const double offX = w * (1 - c.fx) / 2 + c.fx * before.offX;
        const double offY = h * (c.fy - 1) / 2 + c.fy * before.offY;
        EXPECT_NEAR(ch.zoomX, before.zoomX * c.fx, kTol) << c.name;
        EXPECT_NEAR(ch.zoomY, before.zoomY * c.fy, kTol) << c.name;
        EXPECT_NEAR(ch.offX, offX, kTol) << c.name << " before " << before.offX;
        EXPECT_NEAR(ch.offY, offY, kTol) << c.name << " before " << before.offY;
        // The zoom redraws: the new picture reaches the window in one copy at the origin.
        const auto blits = t.Screen().CallsOf(DcOp::BitBlt);
        ASSERT_EQ(blits.size(), 1u) << c.name;
        EXPECT_EQ(blits[0].to, (Point{0, 0})) << c.name;
        EXPECT_EQ(ch.ptDrag, (Point{321, 123})) << c.name;
    }
}

struct DragCase {
    const char* name;
    int bZoomXY;
    int bFreeAspect;
    Point to;
    Rect rcDrag;               // anchor (100, 100) to the pointer, normalised
    int bDragged;              // normalised and more than 2 pixels both ways
    double zoomXAfterRelease;  // the click zoomed in to 2; an x-only counted drag refits to 1
};

TEST(MouseNavigation, FreeModeDragSetsTheBandAndTheDragFlag) {
    const DragCase cases[] = {
        {"x-only, to (50, 60)", 0, 0, {50, 60}, {50, 60, 100, 100}, 1, 1.0},
        {"x-only, to (200, 200)", 0, 0, {200, 200}, {100, 100, 200, 200}, 0, 2.0},
        {"x-only, to (98, 50): 2 pixels wide", 0, 0, {98, 50}, {98, 50, 100, 100}, 0, 2.0},
        {"x-only, to (97, 97): 3 x 3", 0, 0, {97, 97}, {97, 97, 100, 100}, 1, 1.0},
        {"x-only, to (200, 50): up and right", 0, 0, {200, 50}, {100, 50, 200, 100}, 1, 1.0},
        {"free aspect, to (50, 60)", 1, 1, {50, 60}, {50, 60, 100, 100}, 1, 2.0},
        {"free aspect, to (200, 200)", 1, 1, {200, 200}, {100, 100, 200, 200}, 0, 2.0},
    };
    for (const DragCase& c : cases) {
        ChartOnHost t(c.bZoomXY, c.bFreeAspect);
        Chart& ch = *t.chart;
        ch.OnLButtonDown(MK_LBUTTON, Point{100, 100});
        ASSERT_EQ(ch.zoomX, 2.0) << c.name;
        t.Screen().Clear();
        ch.OnMouseMove(MK_LBUTTON, c.to);
        EXPECT_EQ(ch.rcDrag, c.rcDrag) << c.name << ": " << Str(ch.rcDrag);
        EXPECT_EQ(ch.bDragged, c.bDragged) << c.name;
        EXPECT_EQ(ch.rcDragLast, c.rcDrag) << c.name;

        // The band moves in one inversion: the old (empty) rectangle out, the new one in.
        const auto bands = t.Screen().CallsOf(DcOp::DrawDragRect);
        ASSERT_EQ(bands.size(), 1u) << c.name;
        EXPECT_EQ(bands[0].rc, c.rcDrag) << c.name;
        ASSERT_TRUE(bands[0].hasLast) << c.name;
        EXPECT_EQ(bands[0].last, (Rect{100, 100, 100, 100})) << c.name;
        EXPECT_EQ(bands[0].size, (Size{1, 1})) << c.name;
        EXPECT_EQ(bands[0].brush.colour, 0xFFFFFFu) << c.name;

        t.Screen().Clear();
        ch.OnLButtonUp(0, c.to);
        const auto erase = t.Screen().CallsOf(DcOp::DrawDragRect);
        ASSERT_EQ(erase.size(), 1u) << c.name;
        EXPECT_TRUE(erase[0].rc.IsEmpty()) << c.name;
        EXPECT_EQ(erase[0].last, c.rcDrag) << c.name;
        EXPECT_EQ(ch.zoomX, c.zoomXAfterRelease) << c.name;
    }
}

// Aspect-locked mode: the band spans the anchor to the pointer while the pointer lies to the lower
// right of the anchor and keeps its shape elsewhere; it never counts as a drag.
TEST(MouseNavigation, AspectLockedBandFollowsThePointerToTheLowerRightOnly) {
    struct Step {
        Point to;
        Rect rcDrag;
    };
    const Step steps[] = {
        {{150, 130}, {100, 100, 150, 130}},  // lower right: spans anchor to pointer
        {{80, 120}, {100, 100, 150, 130}},   // left of the anchor: unchanged
        {{160, 90}, {100, 100, 150, 130}},   // above the anchor: unchanged
        {{100, 140}, {100, 100, 150, 130}},  // on the anchor's column: unchanged
        {{170, 140}, {100, 100, 170, 140}},  // lower right again
    };
    ChartOnHost t(1, 0);
    Chart& ch = *t.chart;
    ch.OnLButtonDown(MK_LBUTTON, Point{100, 100});
    for (const Step& s : steps) {
        const Rect last = ch.rcDragLast;
        t.Screen().Clear();
        ch.OnMouseMove(MK_LBUTTON, s.to);
        EXPECT_EQ(ch.rcDrag, s.rcDrag)
            << "to (" << s.to.x << ", " << s.to.y << "): " << Str(ch.rcDrag);
        EXPECT_EQ(ch.bDragged, 0);
        const auto bands = t.Screen().CallsOf(DcOp::DrawDragRect);
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_EQ(bands[0].last, last);
        EXPECT_EQ(bands[0].rc, s.rcDrag);
    }
    const double zoomX = ch.zoomX;
    ch.OnLButtonUp(0, Point{170, 140});
    EXPECT_EQ(ch.zoomX, zoomX);
}

// Data points inside the plot, whose pixels the pan must move by exactly the drag.
std::vector<Point> DataPixels(const ChartOnHost& t) {
    std::vector<Point> pixels;
    for (std::size_t j = 0; j < t.x.size(); ++j) {
        pixels.push_back(Point{t.chart->MapX(t.x[j]), t.chart->MapY(t.y[j])});
    }
    return pixels;
}

TEST(MouseNavigation, RightDragPansWithAPreviewAndRerendersOnRelease) {
    ChartOnHost t(1, 0);
    Chart& ch = *t.chart;
    const View before = ViewOf(ch);
    const std::vector<Point> pixelsBefore = DataPixels(t);
    const int mx = ch.cxClient / 2;
    const int my = ch.cyClient / 2;

    ch.OnRButtonDown(MK_RBUTTON, Point{200, 200});
    EXPECT_EQ(ch.ptPan, (Point{200, 200}));
    ASSERT_FALSE(t.host.Cursors().empty());
    EXPECT_EQ(t.host.Cursors().back(), Cursor::SizeAll);
    auto lines = t.Screen().CallsOf(DcOp::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    // The cross-hair marks the window centre: 10 pixels each way, end points excluded by LineTo.
    EXPECT_EQ(lines[0].from, (Point{mx - 10, my}));
    EXPECT_EQ(lines[0].to, (Point{mx + 10, my}));
    EXPECT_EQ(lines[1].from, (Point{mx, my - 10}));
    EXPECT_EQ(lines[1].to, (Point{mx, my + 10}));
    EXPECT_EQ(lines[0].pen, *ch.penBlack);
    EXPECT_EQ(lines[1].pen, *ch.penBlack);

    // Two steps adding up to (+30, -20).
    const std::size_t renderCalls = t.host.LastMemoryDC()->Calls().size();
    ch.OnMouseMove(MK_RBUTTON, Point{215, 190});
    t.Screen().Clear();
    ch.OnMouseMove(MK_RBUTTON, Point{230, 180});
    EXPECT_EQ(ch.offX, before.offX + 30);
    EXPECT_EQ(ch.offY, before.offY - 20);
    EXPECT_EQ(ch.xBlit, 30);
    EXPECT_EQ(ch.yBlit, -20);
    EXPECT_EQ(ch.ptPan, (Point{230, 180}));

    // The preview: fill the client area, copy the picture at the shift, draw the cross-hair.
    const auto& calls = t.Screen().Calls();
    std::vector<DcOp> drawing;
    for (const DcCall& call : calls) {
        if (call.op == DcOp::FillRect || call.op == DcOp::BitBlt || call.op == DcOp::LineTo) {
            drawing.push_back(call.op);
        }
    }
    const std::vector<DcOp> expected{DcOp::FillRect, DcOp::BitBlt, DcOp::LineTo, DcOp::LineTo};
    EXPECT_EQ(drawing, expected);
    const auto fills = t.Screen().CallsOf(DcOp::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rc, (Rect{0, 0, ch.cxClient, ch.cyClient}));
    EXPECT_EQ(fills[0].brush.colour, 0xD9FFFFu);
    auto blits = t.Screen().CallsOf(DcOp::BitBlt);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].to, (Point{30, -20}));
    EXPECT_EQ(blits[0].size, (Size{ch.cxClient, ch.cyClient}));
    EXPECT_EQ(blits[0].src, ch.m_dc.get());
    EXPECT_EQ(blits[0].srcPt, (Point{0, 0}));
    // No re-rendering during the drag: the off-screen picture got no drawing call.
    EXPECT_EQ(t.host.LastMemoryDC()->Calls().size(), renderCalls);

    // A paint request during the drag copies the picture at the shift.
    t.Screen().Clear();
    ch.OnPaint();
    blits = t.Screen().CallsOf(DcOp::BitBlt);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].to, (Point{30, -20}));

    // Release: the picture is rendered again with the new offsets and copied at (0, 0); every
    // data point moved 30 pixels right and 20 up.
    t.Screen().Clear();
    ch.OnRButtonUp(0, Point{230, 180});
    EXPECT_EQ(ch.xBlit, 0);
    EXPECT_EQ(ch.yBlit, 0);
    blits = t.Screen().CallsOf(DcOp::BitBlt);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].to, (Point{0, 0}));
    const std::vector<Point> pixelsAfter = DataPixels(t);
    for (std::size_t j = 0; j < pixelsAfter.size(); ++j) {
        EXPECT_EQ(pixelsAfter[j].x, pixelsBefore[j].x + 30) << "point " << j;
        EXPECT_EQ(pixelsAfter[j].y, pixelsBefore[j].y - 20) << "point " << j;
    }
}

// Only the exact sets "left button" and "right button" act on a move.
TEST(MouseNavigation, MovesWithOtherFlagSetsChangeAndDrawNothing) {
    struct MoveCase {
        const char* name;
        unsigned flags;
    };
    const MoveCase cases[] = {
        {"no button", 0},
        {"both buttons", MK_LBUTTON | MK_RBUTTON},
        {"left with Ctrl", MK_LBUTTON | MK_CONTROL},
        {"right with Shift", MK_RBUTTON | MK_SHIFT},
        {"left with the middle button", MK_LBUTTON | MK_MBUTTON},
    };
    for (const MoveCase& c : cases) {
        ChartOnHost t(1, 1);
        Chart& ch = *t.chart;
        ch.OnRButtonDown(MK_RBUTTON, Point{200, 200});
        ch.OnLButtonDown(MK_LBUTTON | MK_RBUTTON, Point{200, 200});
        t.Screen().Clear();
        t.host.ClearCursors();
        const View before = ViewOf(ch);
        ch.OnMouseMove(c.flags, Point{50, 60});
        ExpectSameView(before, ViewOf(ch), c.name);
        EXPECT_EQ(ch.ptPan, (Point{200, 200})) << c.name;
        EXPECT_TRUE(t.Screen().Calls().empty()) << c.name;
        EXPECT_TRUE(t.host.Cursors().empty()) << c.name;
    }
}

// A chart window in an MDI area of its own, as the frame hosts one, driven through the area's
// window: the toolkit delivers each event to the widget under the pointer, except that from a
// press to its release every move and the release go to the widget pressed, wherever the pointer
// is. That is the implicit grab the chart relies on when the pointer leaves the window.
class ChartInWindow {
public:
    ChartInWindow(int bZoomXY, int bFreeAspect) {
        zoomFactor = 2.0;
        auto owned = std::make_unique<Chart>(0);
        chart = owned.get();
        chart->SetMode(bZoomXY, bFreeAspect);
        chart->SetAxes(1.0, 1.0, "x", "y");
        chart->AddArray(&x, &y, nullptr, 0xC80000, 1, "data", 0, 0);
        host = new QtWindowHost(owned.release());
        area.resize(420, 360);
        QMdiSubWindow* sub = area.addSubWindow(host);
        area.show();
        sub->showNormal();
        sub->resize(sub->size() - host->size() + QSize(320, 240));
        QApplication::processEvents();
        chart->OnCreateClient();
        QApplication::processEvents();
    }

    QWindow* Window() const { return area.windowHandle(); }
    // A client point of the chart in the window's coordinates.
    QPoint At(QPoint client) const { return host->mapTo(&area, client); }
    // A point beyond the window's own edges.
    QPoint Outside(QPoint beyond) const {
        return QPoint(beyond.x() < 0 ? beyond.x() : area.width() + beyond.x(),
                      beyond.y() < 0 ? beyond.y() : area.height() + beyond.y());
    }
    Point Client(QPoint inWindow) const {
        const QPoint p = host->mapFrom(&area, inWindow);
        return Point{p.x(), p.y()};
    }
    const QImage& Surface() const { return static_cast<QtMemoryDC*>(chart->m_dc.get())->Image(); }
    // What the window shows: the host's own paint of the picture with any band or shift.
    QImage Shown() const { return host->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Pixels of the client area that differ from the off-screen picture.
    int DifferingFromSurface() const {
        const QImage shown = Shown();
        const QImage& surface = Surface();
        int differing = 0;
        for (int py = 0; py < shown.height(); ++py) {
            for (int px = 0; px < shown.width(); ++px) {
                differing += shown.pixel(px, py) != surface.pixel(px, py) ? 1 : 0;
            }
        }
        return differing;
    }

    std::vector<double> x{0.0, 1.0, 2.0, 3.0, 4.0};
    std::vector<double> y{0.0, 1.0, 4.0, 9.0, 16.0};
    QMdiArea area;
    Chart* chart = nullptr;  // owned by host
    QtWindowHost* host = nullptr;
};

TEST(MouseOutsideTheWindow, RightDragReleasedOutsideRedraws) {
    const QPoint beyond[] = {{-40, -30}, {60, 50}, {-25, 70}};
    for (const QPoint& b : beyond) {
        ChartInWindow t(1, 0);
        ASSERT_TRUE(t.Window());
        const double offX = t.chart->offX;
        const double offY = t.chart->offY;
        const QPoint start = t.At(QPoint(160, 120));
        const QPoint outside = t.Outside(b);
        const std::string where = "to (" + std::to_string(outside.x()) + ", " +
                                  std::to_string(outside.y()) + ") of the window";
        QTest::mousePress(t.Window(), Qt::RightButton, {}, start);
        QTest::mouseMove(t.Window(), t.At(QPoint(170, 110)));
        QTest::mouseMove(t.Window(), outside);
        // The moves beyond the window still pan: the shift is the pointer's travel.
        const Point last = t.Client(outside);
        EXPECT_EQ(t.chart->xBlit, last.x - 160) << where;
        EXPECT_EQ(t.chart->yBlit, last.y - 120) << where;
        EXPECT_GT(t.DifferingFromSurface(), 0) << where << ": the preview shows the shift";

        QTest::mouseRelease(t.Window(), Qt::RightButton, {}, outside);
        QApplication::processEvents();
        // Released outside, the chart redraws with the new offsets: no shift left on the screen.
        EXPECT_EQ(t.chart->xBlit, 0) << where;
        EXPECT_EQ(t.chart->yBlit, 0) << where;
        EXPECT_EQ(t.chart->offX, offX + (last.x - 160)) << where;
        EXPECT_EQ(t.chart->offY, offY + (last.y - 120)) << where;
        EXPECT_EQ(t.DifferingFromSurface(), 0) << where;
        EXPECT_EQ(t.host->cursor().shape(), Qt::ArrowCursor) << where;
    }
}

TEST(MouseOutsideTheWindow, LeftDragReleasedOutsideErasesTheBand) {
    struct Row {
        const char* name;
        int bZoomXY;
        int bFreeAspect;
        QPoint beyond;
        double zoomXAfter;  // the press zoomed in to 2; a counted x-only drag refits to 1
    };
    const Row rows[] = {
        {"x-only, up and left: a counted drag", 0, 0, {-40, -30}, 1.0},
        {"x-only, down and right", 0, 0, {60, 50}, 2.0},
        {"aspect-locked, down and right", 1, 0, {60, 50}, 2.0},
        {"free aspect, up and left", 1, 1, {-40, -30}, 2.0},
    };
    for (const Row& row : rows) {
        ChartInWindow t(row.bZoomXY, row.bFreeAspect);
        ASSERT_TRUE(t.Window());
        QTest::mousePress(t.Window(), Qt::LeftButton, {}, t.At(QPoint(160, 120)));
        ASSERT_EQ(t.chart->zoomX, 2.0) << row.name;
        const QPoint outside = t.Outside(row.beyond);
        QTest::mouseMove(t.Window(), t.At(QPoint(150, 110)));
        QTest::mouseMove(t.Window(), outside);
        EXPECT_FALSE(t.chart->rcDragLast.IsEmpty()) << row.name << ": the band follows outside";
        EXPECT_GT(t.DifferingFromSurface(), 0) << row.name << ": the band shows";

        QTest::mouseRelease(t.Window(), Qt::LeftButton, {}, outside);
        QApplication::processEvents();
        EXPECT_EQ(t.DifferingFromSurface(), 0) << row.name << ": the band is erased";
        EXPECT_EQ(t.chart->zoomX, row.zoomXAfter) << row.name;
    }
}

}  // namespace
}  // namespace velmora
