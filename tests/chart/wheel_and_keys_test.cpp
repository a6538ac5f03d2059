// The wheel and the keys of a chart window on the recording host: the point under the pointer
// stays at its pixel through the notches, notches in and out cancel to the very bits of the
// fitted view, partial deltas add up, and each key does what its button or a right drag does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "platform/recording_dc.h"
#include "platform/recording_window_host.h"

namespace velmora {
namespace {

struct Data {
    Data() {
        for (int j = 0; j <= 40; ++j) {
            x.push_back(j / 10.0);
            y.push_back(std::sin(j / 10.0) * 3);
        }
        nodes = {1, -1, -1, 1, 5};
    }
    std::vector<double> x, y, nodes;
};

struct Fixture {
    Fixture(int bZoomXY, int bFreeAspect) {
        zoomFactor = 2.0;
        chart = std::make_unique<Chart>(0);
        chart->SetMode(bZoomXY, bFreeAspect);
        chart->SetAxes(1, 1, "x", "y");
        chart->AddArray(&data.x, &data.y, nullptr, 0xC80000, 1, "curve", 0, 0);
        chart->AddArray(nullptr, &data.nodes, nullptr, 200, 2, "nodes", 0, 1);
        host.SetClientSize(800, 600);
        chart->AttachHost(&host);
        chart->OnCreateClient();
    }
    // Renders reach the window as one block copy each.
    std::size_t Renders() { return host.ScreenDC().CountOf(DcOp::BitBlt); }

    Data data;
    RecordingWindowHost host;
    std::unique_ptr<Chart> chart;
};

struct View {
    double kx, ky, zoomX, zoomY, offX, offY;
    Rect rcPlot;
    friend bool operator==(const View&, const View&) = default;
};

View ViewOf(const Chart& c) {
    return View{c.kx, c.ky, c.zoomX, c.zoomY, c.offX, c.offY, c.rcPlot};
}

std::string Describe(const View& v) {
    char text[256];
    std::snprintf(text, sizeof text, "kx=%a ky=%a zoomX=%a zoomY=%a offX=%a offY=%a", v.kx, v.ky,
                  v.zoomX, v.zoomY, v.offX, v.offY);
    return text;
}

struct ModeCase {
    const char* name;
    int bZoomXY;
    int bFreeAspect;
};

const ModeCase kModes[] = {
    {"common_scale", 1, 0},
    {"free_aspect", 1, 1},
    {"x_only", 0, 0},
};

TEST(WheelZoom, TwentyNotchesInAndOutKeepThePointAndReturnToTheFittedView) {
    const Point pointers[] = {{123, 456}, {651, 77}, {10, 590}, {789, 300}};
    for (const ModeCase& m : kModes) {
        for (const Point pt : pointers) {
            SCOPED_TRACE(std::string(m.name) + " at " + std::to_string(pt.x) + "," +
                         std::to_string(pt.y));
            Fixture f(m.bZoomXY, m.bFreeAspect);
            Chart& c = *f.chart;
            const View fitted = ViewOf(c);
            const double wx = c.UnmapX(pt.x);
            const double wy = c.UnmapY(pt.y);
            ASSERT_EQ(c.MapX(wx), pt.x);
            ASSERT_EQ(c.MapY(wy), pt.y);
            const std::size_t renders = f.Renders();
            for (int i = 1; i <= 20; ++i) {
                c.OnMouseWheel(0, WHEEL_DELTA, pt);
                EXPECT_LE(std::abs(c.MapX(wx) - pt.x), 1) << "notch in " << i;
                EXPECT_LE(std::abs(c.MapY(wy) - pt.y), 1) << "notch in " << i;
            }
            EXPECT_EQ(c.zoomX, std::ldexp(1.0, 20));
            EXPECT_EQ(c.zoomY, m.bZoomXY == 1 ? std::ldexp(1.0, 20) : 1.0);
            if (m.bZoomXY == 0) {
                EXPECT_EQ(c.offY, fitted.offY);
            }
            for (int i = 1; i <= 20; ++i) {
                c.OnMouseWheel(0, -WHEEL_DELTA, pt);
                EXPECT_LE(std::abs(c.MapX(wx) - pt.x), 1) << "notch out " << i;
                EXPECT_LE(std::abs(c.MapY(wy) - pt.y), 1) << "notch out " << i;
            }
            EXPECT_TRUE(ViewOf(c) == fitted)
                << "now " << Describe(ViewOf(c)) << "\nfitted " << Describe(fitted);
            EXPECT_EQ(f.Renders(), renders + 40);
        }
    }
}

// However the view got where it is, fit all gives the fitted view's very bits and its labels.
TEST(WheelZoom, FitAllAfterWheelAndButtonsRestoresTheFittedViewBitForBit) {
    for (const ModeCase& m : kModes) {
        SCOPED_TRACE(m.name);
        Fixture f(m.bZoomXY, m.bFreeAspect);
        Chart& c = *f.chart;
        const View fitted = ViewOf(c);
        const std::vector<std::string> fittedTexts = static_cast<RecordingDC&>(*c.m_dc).Texts();
        for (int i = 0; i < 7; ++i) {
            c.OnMouseWheel(0, WHEEL_DELTA, Point{200 + 13 * i, 150 + 7 * i});
        }
        c.ZoomOut();
        c.OnMouseWheel(0, -3 * WHEEL_DELTA, Point{600, 400});
        EXPECT_FALSE(ViewOf(c) == fitted);
        static_cast<RecordingDC&>(*c.m_dc).Clear();
        c.FitAll();
        EXPECT_TRUE(ViewOf(c) == fitted) << Describe(ViewOf(c));
        EXPECT_EQ(static_cast<RecordingDC&>(*c.m_dc).Texts(), fittedTexts);
    }
}

TEST(WheelZoom, PartialDeltasAddUpToNotches) {
    struct Row {
        const char* name;
        std::vector<int> deltas;
        double zoom;
        int renders;
    };
    const Row rows[] = {
        {"three_thirds_of_a_notch", {40, 40, 40}, 2.0, 1},
        {"back_and_forth", {60, -30, 90}, 2.0, 1},
        {"just_short", {119}, 1.0, 0},
        {"two_notches_at_once", {240}, 4.0, 1},
        {"one_out", {-120}, 0.5, 1},
        {"out_in_small_steps", {100, -100, -100, -100}, 0.5, 1},
        {"notch_and_a_half_twice", {180, 180}, 8.0, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Fixture f(1, 0);
        const std::size_t renders = f.Renders();
        for (int d : r.deltas) {
            f.chart->OnMouseWheel(0, d, Point{300, 200});
        }
        EXPECT_EQ(f.chart->zoomX, r.zoom);
        EXPECT_EQ(f.Renders(), renders + static_cast<std::size_t>(r.renders));
    }
    // The part of a notch left when the pointer goes does not count for the next gesture.
    Fixture f(1, 0);
    f.chart->OnMouseWheel(0, 100, Point{300, 200});
    f.chart->OnMouseLeave();
    f.chart->OnMouseWheel(0, 100, Point{300, 200});
    EXPECT_EQ(f.chart->zoomX, 1.0);
}

// Zooming out until the scale no longer fits a double stops there; the view stays usable and
// fit all brings it back.
TEST(WheelZoom, StepsBeyondTheRangeOfScalesAreNotTaken) {
    Fixture f(1, 0);
    Chart& c = *f.chart;
    const View fitted = ViewOf(c);
    c.OnMouseWheel(0, -WHEEL_DELTA * 1500, Point{400, 300});
    EXPECT_TRUE(std::isnormal(c.kx * c.zoomX));
    EXPECT_TRUE(std::isfinite(c.offX) && std::isfinite(c.offY));
    c.OnMouseWheel(0, WHEEL_DELTA * 3000, Point{400, 300});
    EXPECT_TRUE(std::isfinite(c.kx * c.zoomX));
    c.FitAll();
    EXPECT_TRUE(ViewOf(c) == fitted);
}

// After a notch the readout under the still pointer tells the finer coordinates.
TEST(WheelZoom, TheReadoutFollowsTheNotch) {
    Fixture f(1, 1);
    const Point pt{400, 300};
    f.chart->OnMouseMove(0, pt);
    // hand: a pixel is 4 / 780 = 0.0051 in x: 3 decimals; after 4 notches 0.00032: 4 decimals.
    EXPECT_EQ(f.chart->readout.Shown().substr(0, 9), "x = 2.003");
    for (int i = 0; i < 4; ++i) {
        f.chart->OnMouseWheel(0, WHEEL_DELTA, pt);
    }
    EXPECT_EQ(f.chart->readout.Shown().substr(0, 11), "x = 2.0026 ");

    // On a node: a notch about it keeps it under the pointer; the step itself shows the
    // coordinates there, and the next move names the node again from the new picture.
    f.chart->FitAll();
    const Point node{f.chart->MapX(3), f.chart->MapY(1)};
    f.chart->OnMouseMove(0, node);
    EXPECT_EQ(f.chart->readout.Shown(), "nodes  #3: x = 3  y = 1");
    f.chart->OnMouseWheel(0, WHEEL_DELTA, node);
    EXPECT_EQ(f.chart->readout.Shown().rfind("x = 3.00", 0), 0u) << f.chart->readout.Shown();
    EXPECT_FALSE(f.chart->readout.IndexBuilt());
    f.chart->OnMouseMove(0, node);
    EXPECT_EQ(f.chart->readout.Shown(), "nodes  #3: x = 3  y = 1");
    // A key moves the view under the still pointer: the coordinates follow at once.
    f.chart->OnKeyDown(VK_RIGHT, 0);
    EXPECT_EQ(f.chart->readout.Shown(), f.chart->readout.CoordinatesAt(*f.chart, node));
    EXPECT_NE(f.chart->readout.Shown().rfind("x = 3.00", 0), 0u);
}

// The same view step as a button or a right drag, on a twin chart.
struct KeyCase {
    const char* name;
    unsigned key;
    unsigned flags;
    void (*twin)(Chart&);
};

void DragBy(Chart& c, int dx, int dy) {
    c.OnRButtonDown(MK_RBUTTON, Point{400, 300});
    c.OnMouseMove(MK_RBUTTON, Point{400 + dx, 300 + dy});
    c.OnRButtonUp(0, Point{400 + dx, 300 + dy});
}

const KeyCase kKeys[] = {
    {"plus", VK_OEM_PLUS, 0, [](Chart& c) { c.ZoomIn(); }},
    {"keypad_plus", VK_ADD, 0, [](Chart& c) { c.ZoomIn(); }},
    {"shift_plus", VK_OEM_PLUS, MK_SHIFT, [](Chart& c) { c.ZoomInX(); }},
    {"shift_keypad_plus", VK_ADD, MK_SHIFT, [](Chart& c) { c.ZoomInX(); }},
    {"minus", VK_OEM_MINUS, 0, [](Chart& c) { c.ZoomOut(); }},
    {"keypad_minus", VK_SUBTRACT, 0, [](Chart& c) { c.ZoomOut(); }},
    {"shift_minus", VK_OEM_MINUS, MK_SHIFT, [](Chart& c) { c.ZoomOutX(); }},
    // A tenth of 800 x 600: 80 and 60 pixels, the picture moving the arrow's way.
    {"left", VK_LEFT, 0, [](Chart& c) { DragBy(c, -80, 0); }},
    {"right", VK_RIGHT, 0, [](Chart& c) { DragBy(c, 80, 0); }},
    {"up", VK_UP, 0, [](Chart& c) { DragBy(c, 0, -60); }},
    {"down", VK_DOWN, 0, [](Chart& c) { DragBy(c, 0, 60); }},
};

TEST(ChartKeys, EachKeyDoesWhatItsButtonOrARightDragDoes) {
    for (const ModeCase& m : kModes) {
        for (const KeyCase& k : kKeys) {
            SCOPED_TRACE(std::string(m.name) + " " + k.name);
            Fixture keyed(m.bZoomXY, m.bFreeAspect);
            Fixture twin(m.bZoomXY, m.bFreeAspect);
            // From a view that is neither fitted nor centred.
            for (Fixture* f : {&keyed, &twin}) {
                f->chart->ZoomIn();
                DragBy(*f->chart, 17, -9);
            }
            const std::size_t renders = keyed.Renders();
            EXPECT_TRUE(keyed.chart->OnKeyDown(k.key, k.flags));
            k.twin(*twin.chart);
            EXPECT_TRUE(ViewOf(*keyed.chart) == ViewOf(*twin.chart))
                << Describe(ViewOf(*keyed.chart)) << "\n"
                << Describe(ViewOf(*twin.chart));
            EXPECT_EQ(keyed.Renders(), renders + 1);
            EXPECT_EQ(keyed.chart->xBlit, 0);
        }
    }
}

TEST(ChartKeys, HomeFitsAllAndKeysWithControlOrAltArePassedOn) {
    Fixture f(1, 0);
    Chart& c = *f.chart;
    const View fitted = ViewOf(c);
    c.OnKeyDown(VK_OEM_PLUS, 0);
    c.OnKeyDown(VK_RIGHT, 0);
    c.OnMouseWheel(0, WHEEL_DELTA, Point{111, 222});
    EXPECT_TRUE(c.OnKeyDown(VK_HOME, 0));
    EXPECT_TRUE(ViewOf(c) == fitted) << Describe(ViewOf(c));

    struct Row {
        const char* name;
        unsigned key;
        unsigned flags;
    };
    const Row passed[] = {
        {"ctrl_plus", VK_OEM_PLUS, MK_CONTROL},
        {"alt_minus", VK_OEM_MINUS, MK_ALT},
        {"ctrl_shift_plus", VK_ADD, MK_CONTROL | MK_SHIFT},
        {"shift_left", VK_LEFT, MK_SHIFT},
        {"shift_home", VK_HOME, MK_SHIFT},
        {"ctrl_home", VK_HOME, MK_CONTROL},
        {"letter_a", 0x41, 0},
        {"page_up", 0x21, 0},
    };
    const std::size_t renders = f.Renders();
    for (const Row& r : passed) {
        EXPECT_FALSE(c.OnKeyDown(r.key, r.flags)) << r.name;
    }
    EXPECT_TRUE(ViewOf(c) == fitted);
    EXPECT_EQ(f.Renders(), renders);
}

}  // namespace
}  // namespace velmora
