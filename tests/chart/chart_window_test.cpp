// The chart as a window on the recording host: the surface built at creation, the copy of the
// picture, the view commands, the resize rule, the destructor's clearing of the frame's entry, and
// views at the extremes of zoom and pan. Expected values are the window rules' worked examples or
// hand computations, noted per case.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_frame.h"
#include "platform/recording_dc.h"
#include "platform/recording_message_box.h"
#include "platform/recording_window_host.h"

namespace velmora {
namespace {

constexpr std::uint32_t kStyle = WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW;

// A frame that hosts its children on recording hosts and owns them once created.
class TestFrame : public ChartFrame {
public:
    ~TestFrame() override { windows_.clear(); }

    bool CreateChild(ChildWindow* window, const std::string& title, std::uint32_t style,
                     const Rect&) override {
        lastTitle = title;
        lastStyle = style;
        auto host = std::make_unique<RecordingWindowHost>();
        host->SetClientSize(client.cx, client.cy);
        host->SetScreenMetrics(screen);
        host->FailCompatibleDC(failDC);
        host->FailBitmap(failBitmap);
        host->SetVisible(visible);
        window->AttachHost(host.get());
        if (!window->OnCreateClient()) {
            window->AttachHost(nullptr);
            return false;
        }
        hosts_.push_back(std::move(host));
        windows_.push_back(std::unique_ptr<ChildWindow>(window));
        return true;
    }

    // Closes a child window: the platform deletes its object.
    void Destroy(ChildWindow* window) {
        std::erase_if(windows_, [&](const auto& w) { return w.get() == window; });
    }

    RecordingWindowHost& LastHost() { return *hosts_.back(); }

    Size client{800, 600};
    ScreenMetrics screen{1024, 768, 1, 32};
    bool visible = true;
    bool failDC = false;
    bool failBitmap = false;
    std::string lastTitle;
    std::uint32_t lastStyle = 0;

private:
    std::vector<std::unique_ptr<RecordingWindowHost>> hosts_;
    std::vector<std::unique_ptr<ChildWindow>> windows_;
};

struct CurveData {
    std::vector<double> x, y, nodes;
    CurveData() {
        for (int i = 0; i <= 40; ++i) {
            const double t = i * 0.1;
            x.push_back(t);
            y.push_back(t * t - 3 * t + 1);
        }
        nodes = {1, -1, -1, 1, 5};
    }
};

// A chart configured as the owner does, created in `frame`; the frame owns it.
Chart* CreateChart(TestFrame& frame, const CurveData& data, int bZoomXY, int bFreeAspect,
                   int nIndex = 0) {
    auto* chart = new Chart(nIndex);
    chart->SetMode(bZoomXY, bFreeAspect);
    chart->SetAxes(1.0, 1.0, "x", "y(x)");
    chart->AddArray(&data.x, &data.y, nullptr, 0xC80000, 1, "сплайн", 0, 0);
    chart->AddArray(nullptr, &data.nodes, nullptr, 200, 2, "точки", 0, 1);
    frame.pChart[static_cast<std::size_t>(nIndex)] = chart;
    if (chart->Create("Сплайн y(x). Задача 0", kStyle, kRectDefault, &frame) == 0) {
        delete chart;
        return nullptr;
    }
    return chart;
}

RecordingDC& SurfaceOf(const Chart& chart) {
    return static_cast<RecordingDC&>(*chart.m_dc);
}

struct View {
    double kx, ky, zoomX, zoomY, offX, offY;
    Rect rcPlot;
    int cxClient, cyClient;
    friend bool operator==(const View&, const View&) = default;
};

View ViewOf(const Chart& c) {
    return View{c.kx, c.ky, c.zoomX, c.zoomY, c.offX, c.offY, c.rcPlot, c.cxClient, c.cyClient};
}

std::string Describe(const View& v) {
    char text[256];
    std::snprintf(text, sizeof text, "kx=%a ky=%a zoomX=%a zoomY=%a offX=%a offY=%a", v.kx, v.ky,
                  v.zoomX, v.zoomY, v.offX, v.offY);
    return text;
}

TEST(ChartWindow, CreationBuildsTheSurfaceAndDrawsTheFittedView) {
    TestFrame frame;
    CurveData data;
    Chart* chart = CreateChart(frame, data, 1, 1);
    ASSERT_NE(chart, nullptr);
    RecordingWindowHost& host = frame.LastHost();
    EXPECT_EQ(chart->pFrame, &frame);
    EXPECT_EQ(frame.lastStyle, 0x51CF0000u);
    EXPECT_EQ(host.CompatibleDCRequests(), 1);
    ASSERT_EQ(host.BitmapRequests().size(), 1u);
    // worked: a 1024 x 768 screen at 32 bits per pixel has 4098 bytes per row.
    const BitmapInfo& bm = host.BitmapRequests()[0];
    EXPECT_EQ(bm.bmType, 0);
    EXPECT_EQ(bm.bmWidth, 1024);
    EXPECT_EQ(bm.bmHeight, 768);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(bm.bmPlanes, 1);
    EXPECT_EQ(bm.bmWidthBytes, 4098);
    EXPECT_EQ(bm.bmBits, nullptr);
    EXPECT_EQ(chart->bm.bmWidthBytes, 4098);

    RecordingDC& surface = SurfaceOf(*chart);
    EXPECT_EQ(surface.CurrentBitmap(), host.LastBitmap());
    EXPECT_EQ(chart->pOldBitmap, nullptr);  // the default bitmap it replaced
    // The first picture is the surface's first content: its background covers the client area,
    // and no fill of the whole surface comes before it.
    const auto& calls = surface.Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, DcOp::SelectBitmap);
    EXPECT_EQ(calls[1].op, DcOp::FillRect);
    EXPECT_EQ(calls[1].rc, (Rect{0, 0, 800, 600}));
    EXPECT_EQ(calls[1].brush.colour, 0xD9FFFFu);
    for (const auto& call : surface.CallsOf(DcOp::FillRect)) {
        EXPECT_NE(call.rc, (Rect{0, 0, 1024, 768})) << "the whole surface was filled";
    }
    EXPECT_EQ(chart->nRendered, 1);

    const auto blits = host.ScreenDC().CallsOf(DcOp::BitBlt);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].to, (Point{0, 0}));
    EXPECT_EQ(blits[0].size, (Size{800, 600}));
    EXPECT_EQ(blits[0].src, chart->m_dc.get());
    EXPECT_EQ(blits[0].srcPt, (Point{0, 0}));
    EXPECT_EQ(chart->cxClient, 800);
    EXPECT_EQ(chart->cyClient, 600);
    EXPECT_EQ(chart->zoomX, 1.0);
    // hand: free aspect, data 0 ... 4 by -1.25 ... 5 in 780 x 580.
    EXPECT_EQ(chart->kx, 780 / 4.0);
    EXPECT_EQ(host.Cursors(), (std::vector<Cursor>{Cursor::Wait, Cursor::Arrow}));
}

// A window that cannot be seen owes its picture until it is presented: however often the view
// changes meanwhile, one render, of the last view, and the chart's fields end as they would have
// with every picture rendered at once.
TEST(ChartWindow, HiddenWindowRendersOnceWhenPresented) {
    CurveData data;
    TestFrame shownFrame;
    TestFrame hiddenFrame;
    hiddenFrame.visible = false;
    Chart* shown = CreateChart(shownFrame, data, 1, 0);
    Chart* hidden = CreateChart(hiddenFrame, data, 1, 0);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    // The start-up's sequence: created (fit and drawn), fitted again, cascaded, maximised.
    for (Chart* c : {shown, hidden}) {
        c->FitAll();
        c->OnSize(SIZE_RESTORED, 533, 400);
        c->ZoomIn();
        c->OnSize(SIZE_MAXIMIZED, 800, 600);
    }
    EXPECT_EQ(shown->nRendered, 5);
    EXPECT_EQ(hidden->nRendered, 0);
    RecordingWindowHost& host = hiddenFrame.LastHost();
    // Every Draw still copied the surface to the window at (0, 0).
    EXPECT_EQ(host.ScreenDC().CountOf(DcOp::BitBlt), 5u);
    ASSERT_EQ(SurfaceOf(*hidden).Calls().size(), 1u);  // only the bitmap's selection

    host.SetVisible(true);
    hidden->PrepareToPresent();
    EXPECT_EQ(hidden->nRendered, 1);
    hidden->PrepareToPresent();
    hidden->OnPaint();
    EXPECT_EQ(hidden->nRendered, 1) << "presenting again rendered again";

    EXPECT_EQ(ViewOf(*hidden), ViewOf(*shown)) << Describe(ViewOf(*hidden));
    EXPECT_EQ(hidden->strWork, shown->strWork);
    EXPECT_EQ(hidden->xBlit, 0);
    EXPECT_EQ(hidden->yBlit, 0);
    // The one render draws what the last of the five drew.
    const auto& all = SurfaceOf(*shown).Calls();
    const auto& once = SurfaceOf(*hidden).Calls();
    ASSERT_GT(all.size(), once.size());
    const std::size_t offset = all.size() - (once.size() - 1);
    for (std::size_t i = 1; i < once.size(); ++i) {
        const DcCall& a = all[offset + i - 1];
        const DcCall& b = once[i];
        const bool same = a.op == b.op && a.from == b.from && a.to == b.to && a.rc == b.rc &&
                          a.text == b.text && a.brush == b.brush && a.pen == b.pen;
        ASSERT_TRUE(same) << "call " << i << " of the deferred picture differs";
    }

    // Visible again, a view change renders at once.
    hidden->ZoomOut();
    EXPECT_EQ(hidden->nRendered, 2);
}

// The surface's first content is the background, filled only where no picture covers it: for a
// chart without arrays, once, when it is first copied to the window.
TEST(ChartWindow, BlankSurfaceIsFilledOnlyWhenCopiedBeforeAPicture) {
    struct Row {
        const char* name;
        bool arrays;
        std::size_t wholeFills;  // fills of the whole 1024 x 768 surface
    };
    const Row rows[] = {{"with_arrays", true, 0}, {"without_arrays", false, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TestFrame frame;
        CurveData data;
        auto* chart = new Chart(0);
        if (r.arrays) {
            chart->AddArray(&data.x, &data.y, nullptr, 0xC80000, 1, "a", 0, 0);
        }
        frame.pChart[0] = chart;
        ASSERT_EQ(chart->Create("t", kStyle, kRectDefault, &frame), 1);
        chart->Draw();
        chart->OnPaint();
        chart->PrepareToPresent();
        std::size_t wholeFills = 0;
        for (const auto& call : SurfaceOf(*chart).CallsOf(DcOp::FillRect)) {
            if (call.rc == (Rect{0, 0, 1024, 768})) {
                EXPECT_EQ(call.brush.colour, 0xD9FFFFu);
                ++wholeFills;
            }
        }
        EXPECT_EQ(wholeFills, r.wholeFills);
        if (!r.arrays) {
            // The fill comes before the first copy reaches the window.
            EXPECT_EQ(SurfaceOf(*chart).Calls().at(1).op, DcOp::FillRect);
        }
    }
}

TEST(ChartWindow, BytesPerRowFollowTheScreen) {
    struct Row {
        const char* name;
        ScreenMetrics screen;
        int bytes;  // hand: bits x width / 8 + 2
    };
    const Row rows[] = {{"1024x768x32", {1024, 768, 1, 32}, 4098},
                        {"1366x768x24", {1366, 768, 1, 24}, 4100},
                        {"1920x1080x16", {1920, 1080, 1, 16}, 3842}};
    for (const Row& r : rows) {
        TestFrame frame;
        frame.screen = r.screen;
        CurveData data;
        Chart* chart = CreateChart(frame, data, 1, 0);
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(frame.LastHost().BitmapRequests().at(0).bmWidthBytes, r.bytes) << r.name;
        EXPECT_EQ(frame.LastHost().BitmapRequests().at(0).bmBitsPixel, r.screen.bitsPixel);
    }
}

TEST(ChartWindow, SurfaceFailuresAreReportedAndTheWindowStays) {
    struct Row {
        const char* name;
        bool failDC, failBitmap;
        const char* message;
        bool copies;  // whether Draw still copies a picture to the window
    };
    const Row rows[] = {
        {"no_memory_dc", true, false, "Chart: !m_dc.CreateCompatibleDC(NULL)", false},
        {"no_bitmap", false, true, "Chart: !bitmap.CreateBitmapIndirect(&bm)", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RecordingMessageBox box;
        TestFrame frame;
        frame.failDC = r.failDC;
        frame.failBitmap = r.failBitmap;
        CurveData data;
        Chart* chart = CreateChart(frame, data, 1, 0);
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(box.Texts(), std::vector<std::string>{r.message});
        RecordingDC& screen = frame.LastHost().ScreenDC();
        EXPECT_EQ(screen.CountOf(DcOp::BitBlt), r.copies ? 1u : 0u);
        chart->Draw();
        chart->OnPaint();
        EXPECT_EQ(screen.CountOf(DcOp::BitBlt), r.copies ? 3u : 0u);
        if (r.failBitmap) {
            EXPECT_EQ(SurfaceOf(*chart).CountOf(DcOp::SelectBitmap), 0u);
        }
    }
}

TEST(ChartWindow, DrawBeforeTheWindowExistsDoesNothing) {
    CurveData data;
    Chart chart;
    chart.AddArray(&data.x, &data.y, nullptr, 0, 1, "a", 0, 0);
    const View before = ViewOf(chart);
    chart.Draw();
    chart.OnPaint();
    EXPECT_EQ(ViewOf(chart), before);
    // A host but no surface yet: still nothing reaches the window.
    RecordingWindowHost host;
    chart.AttachHost(&host);
    chart.Draw();
    chart.OnPaint();
    EXPECT_TRUE(host.ScreenDC().Calls().empty());
    EXPECT_TRUE(host.Cursors().empty());
    EXPECT_EQ(ViewOf(chart), before);
}

TEST(ChartWindow, PaintCopiesAtTheCurrentShiftWithoutRendering) {
    TestFrame frame;
    CurveData data;
    Chart* chart = CreateChart(frame, data, 1, 0);
    ASSERT_NE(chart, nullptr);
    RecordingDC& screen = frame.LastHost().ScreenDC();
    const std::size_t rendered = SurfaceOf(*chart).Calls().size();
    // Mid-pan by (+30, -20).
    chart->xBlit = 30;
    chart->yBlit = -20;
    chart->OnPaint();
    ASSERT_EQ(screen.Calls().back().op, DcOp::BitBlt);
    EXPECT_EQ(screen.Calls().back().to, (Point{30, -20}));
    EXPECT_EQ(screen.Calls().back().size, (Size{800, 600}));
    EXPECT_EQ(SurfaceOf(*chart).Calls().size(), rendered);
    // A redraw brings the picture back to the origin.
    chart->Draw();
    EXPECT_EQ(chart->xBlit, 0);
    EXPECT_EQ(chart->yBlit, 0);
    EXPECT_EQ(screen.Calls().back().to, (Point{0, 0}));
}

TEST(ChartWindow, ZoomCommands) {
    struct Row {
        const char* name;
        int bZoomXY;
        int in, out;
        bool yChanges;
    };
    const Row rows[] = {{"zoom_both", 1, ID_ZOOM_IN, ID_ZOOM_OUT, true},
                        {"zoom_x_in_xy_chart", 1, ID_ZOOM_IN_X, ID_ZOOM_OUT_X, false},
                        {"zoom_in_x_only_chart", 0, ID_ZOOM_IN, ID_ZOOM_OUT, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TestFrame frame;
        CurveData data;
        Chart* chart = CreateChart(frame, data, r.bZoomXY, 0);
        ASSERT_NE(chart, nullptr);
        chart->offX += 17;
        chart->offY -= 9;
        const View start = ViewOf(*chart);
        RecordingDC& screen = frame.LastHost().ScreenDC();
        const std::size_t blits = screen.CountOf(DcOp::BitBlt);

        EXPECT_TRUE(chart->OnCommand(r.in));
        EXPECT_EQ(screen.CountOf(DcOp::BitBlt), blits + 1);
        EXPECT_EQ(chart->zoomX, 2 * start.zoomX);
        EXPECT_NE(chart->offX, start.offX);
        if (r.yChanges) {
            EXPECT_EQ(chart->zoomY, 2 * start.zoomY);
            EXPECT_NE(chart->offY, start.offY);
        } else {
            EXPECT_EQ(chart->zoomY, start.zoomY);
            EXPECT_EQ(chart->offY, start.offY);
        }
        EXPECT_EQ(chart->kx, start.kx);

        EXPECT_TRUE(chart->OnCommand(r.out));
        EXPECT_EQ(screen.CountOf(DcOp::BitBlt), blits + 2);
        const View back = ViewOf(*chart);
        // A zoom by 2 and by 1/2 is exact in binary, up to the rounding of the offsets.
        EXPECT_EQ(back.zoomX, start.zoomX);
        EXPECT_EQ(back.zoomY, start.zoomY);
        EXPECT_NEAR(back.offX, start.offX, 1e-9) << Describe(back);
        EXPECT_NEAR(back.offY, start.offY, 1e-9) << Describe(back);
    }
}

TEST(ChartWindow, FitAllRestoresTheFittedViewExactly) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        TestFrame frame;
        CurveData data;
        Chart* chart = CreateChart(frame, data, mode == 2 ? 0 : 1, mode == 1 ? 1 : 0);
        ASSERT_NE(chart, nullptr);
        const View fitted = ViewOf(*chart);
        chart->OnCommand(ID_ZOOM_IN);
        chart->OnCommand(ID_ZOOM_IN_X);
        chart->offX += 1234;
        chart->offY -= 567;
        chart->OnCommand(ID_ZOOM_OUT);
        EXPECT_TRUE(chart->OnCommand(ID_FIT_ALL));
        EXPECT_EQ(ViewOf(*chart), fitted) << Describe(ViewOf(*chart)) << " vs " << Describe(fitted);
    }
}

TEST(ChartWindow, OtherCommandsAreNotHandled) {
    TestFrame frame;
    CurveData data;
    Chart* chart = CreateChart(frame, data, 1, 0);
    ASSERT_NE(chart, nullptr);
    const std::size_t calls = frame.LastHost().ScreenDC().Calls().size();
    for (int id : {ID_FIT_ALL - 1, ID_ZOOM_OUT_X + 1, 32778}) {
        EXPECT_FALSE(chart->OnCommand(id)) << id;
    }
    EXPECT_EQ(frame.LastHost().ScreenDC().Calls().size(), calls);
}

TEST(ChartWindow, SizeMessages) {
    TestFrame frame;
    CurveData data;
    Chart* chart = CreateChart(frame, data, 1, 0);
    ASSERT_NE(chart, nullptr);
    chart->OnCommand(ID_ZOOM_IN);
    RecordingWindowHost& host = frame.LastHost();
    const View before = ViewOf(*chart);
    const std::size_t surfaceCalls = SurfaceOf(*chart).Calls().size();
    const std::size_t screenCalls = host.ScreenDC().Calls().size();

    // A minimised window changes nothing and is not redrawn.
    host.SetClientSize(0, 0);
    chart->OnSize(SIZE_MINIMIZED, 0, 0);
    EXPECT_EQ(ViewOf(*chart), before);
    EXPECT_EQ(SurfaceOf(*chart).Calls().size(), surfaceCalls);
    EXPECT_EQ(host.ScreenDC().Calls().size(), screenCalls);

    // worked: from 800 x 600 to 400 x 600 halves offX and keeps offY and the zoom factors.
    host.SetClientSize(400, 600);
    chart->OnSize(SIZE_RESTORED, 400, 600);
    EXPECT_EQ(chart->offX, before.offX / 2);
    EXPECT_EQ(chart->offY, before.offY);
    EXPECT_EQ(chart->zoomX, before.zoomX);
    EXPECT_EQ(chart->cxClient, 400);
    EXPECT_EQ(host.ScreenDC().Calls().back().op, DcOp::BitBlt);
    EXPECT_EQ(host.ScreenDC().Calls().back().size, (Size{400, 600}));
    // The surface is never rebuilt.
    EXPECT_EQ(host.CompatibleDCRequests(), 1);
    EXPECT_EQ(host.BitmapRequests().size(), 1u);
}

TEST(ChartWindow, DestructorClearsOnlyItsOwnEntry) {
    TestFrame frame;
    CurveData data;
    Chart* chart = CreateChart(frame, data, 1, 0, 2);
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(frame.pChart[2], chart);
    frame.Destroy(chart);
    EXPECT_EQ(frame.pChart[2], nullptr);

    // An entry that holds another chart is left alone.
    Chart* first = CreateChart(frame, data, 1, 0, 3);
    Chart* second = CreateChart(frame, data, 1, 0, 3);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(frame.pChart[3], second);
    frame.Destroy(first);
    EXPECT_EQ(frame.pChart[3], second);

    // A chart whose index lies outside the table writes nothing.
    const auto entries = frame.pChart;
    {
        Chart stray(7);
        stray.pFrame = &frame;
    }
    {
        Chart negative(-1);
        negative.pFrame = &frame;
    }
    EXPECT_EQ(frame.pChart, entries);
}

// Every number label must read back as a finite number: no garbage at any zoom or pan.
bool IsNumber(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(v);
}

// Renders at 60 zoom-in steps, then 120 zoom-out steps, then pans of 10^6 pixels, checking that
// each render stays small (the tick walks are bounded) and draws only well-formed labels.
TEST(ChartWindow, ExtremeViewsRenderBoundedPicturesAndFitAllRestores) {
    struct Row {
        const char* name;
        int bZoomXY, bFreeAspect;
    };
    const Row rows[] = {{"both_axes_common", 1, 0}, {"both_axes_free", 1, 1}, {"x_only", 0, 0}};
    // hand: 41 + 5 points and their numbers, a legend, and at most 800 / 50 + 1 grid lines and
    // labels per axis, with the bookkeeping calls: far below this.
    constexpr std::size_t kMaxCalls = 1000;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TestFrame frame;
        CurveData data;
        Chart* chart = CreateChart(frame, data, r.bZoomXY, r.bFreeAspect);
        ASSERT_NE(chart, nullptr);
        const View fitted = ViewOf(*chart);
        RecordingDC& surface = SurfaceOf(*chart);
        int renders = 0;
        int labelledRenders = 0;
        auto check = [&](const char* step, int n) {
            ++renders;
            const auto& calls = surface.Calls();
            ASSERT_LT(calls.size(), kMaxCalls) << step << " " << n;
            const int left = chart->rcPlot.left;
            bool labels = false;
            for (const DcCall& c : calls) {
                const bool xLabel = c.op == DcOp::TextOut && c.align == TextAlign::Center;
                const bool yLabel = c.op == DcOp::TextOut && c.align == TextAlign::Left &&
                                    c.to.x == left + 5 && c.text != "y(x)";
                if (xLabel || yLabel) {
                    labels = true;
                    EXPECT_TRUE(IsNumber(c.text)) << step << " " << n << ": " << c.text;
                }
            }
            labelledRenders += labels ? 1 : 0;
            surface.Clear();
        };
        for (int i = 0; i < 60; ++i) {
            chart->OnCommand(ID_ZOOM_IN);
            check("zoom in", i);
        }
        for (int i = 0; i < 120; ++i) {
            chart->OnCommand(ID_ZOOM_OUT);
            check("zoom out", i);
        }
        for (double d : {1e6, -1e6, -1e6, 1e6}) {
            chart->offX += d;
            chart->Draw();
            check("pan x", static_cast<int>(d));
            chart->offY += d;
            chart->Draw();
            check("pan y", static_cast<int>(d));
        }
        EXPECT_EQ(renders, 188);
        // Most views along the way are ordinary and keep their labels.
        EXPECT_GT(labelledRenders, renders / 2);
        chart->OnCommand(ID_FIT_ALL);
        EXPECT_EQ(ViewOf(*chart), fitted) << Describe(ViewOf(*chart));
    }
}

}  // namespace
}  // namespace velmora
