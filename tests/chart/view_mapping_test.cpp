// View mapping: the fit of the data range, the zoom step about the centre, the resize rule and the
// world-to-pixel mapping. Expected values are the worked examples of the view rules or hand
// computations from the formulas, noted per case.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chart/chart.h"
#include "platform/recording_window_host.h"

namespace velmora {
namespace {

// Relative bound for values that pass through a few multiplications and divisions.
constexpr double kRel = 1e-12;

void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * kRel + 1e-9)
        << what << std::hexfloat << " actual=" << actual << " expected=" << expected;
}

// A chart whose data range is xMin ... xMin + dx by yMin ... yMin + dy, in a client area whose
// plot rectangle is w x h pixels.
struct ViewFixture {
    RecordingWindowHost host;
    Chart chart;
    std::vector<double> x, y;

    ViewFixture(double dx, double dy, int w, int h, int bZoomXY = 1, int bFreeAspect = 0,
                double x0 = 0, double y0 = 0)
        : x{x0, x0 + dx}, y{y0, y0 + dy} {
        host.SetClientSize(w + 20, h + 20);
        chart.AttachHost(&host);
        chart.SetMode(bZoomXY, bFreeAspect);
        chart.SetAxes(1.0, 1.0, "x", "y");
        chart.AddArray(&x, &y, nullptr, 0, 1, "a", 0, 0);
        chart.FitScales();
    }
};

TEST(ViewMapping, FitSetsClientAndPlotRectangle) {
    ViewFixture f(10, 10, 600, 400);
    EXPECT_EQ(f.chart.cxClient, 620);
    EXPECT_EQ(f.chart.cyClient, 420);
    EXPECT_EQ(f.chart.rcPlot, (Rect{10, 10, 610, 410}));
}

TEST(ViewMapping, CommonScaleFits) {
    struct Row {
        const char* name;
        double dx, dy;
        double k, offX, offY;  // worked examples of the common-scale fit
    };
    const Row rows[] = {
        {"square_data_in_wide_plot", 10, 10, 40, 100, 0},
        {"wide_data", 30, 10, 20, 0, -100},
        // hand: a tie (400/600 = 20/30) takes the width branch: k = 20, offY = -(400 - 400) / 2.
        {"tie", 30, 20, 20, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ViewFixture f(r.dx, r.dy, 600, 400);
        ExpectClose(f.chart.kx, r.k, "kx");
        ExpectClose(f.chart.ky, r.k, "ky");
        ExpectClose(f.chart.offX, r.offX, "offX");
        ExpectClose(f.chart.offY, r.offY, "offY");
        EXPECT_EQ(f.chart.zoomX, 1.0);
    }
    // worked: yMin lies 100 pixels above rcPlot.bottom for the wide data.
    ViewFixture wide(30, 10, 600, 400);
    EXPECT_EQ(wide.chart.MapY(0), 410 - 100);
    EXPECT_EQ(wide.chart.MapX(0), 10);
    EXPECT_EQ(wide.chart.MapX(30), 610);
    EXPECT_EQ(wide.chart.MapY(10), 10 + 100);
}

TEST(ViewMapping, IndependentFitsFillThePlot) {
    struct Row {
        const char* name;
        int bZoomXY, bFreeAspect;
        double dx, dy;
    };
    const Row rows[] = {{"free_aspect", 1, 1, 10, 10},
                        {"free_aspect_tall", 1, 1, 1, 1000},
                        {"x_only_mode", 0, 0, 30, 10}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ViewFixture f(r.dx, r.dy, 600, 400, r.bZoomXY, r.bFreeAspect, -3, 5);
        // worked: kx = W / DX, ky = H / DY, offsets 0 up to rounding.
        ExpectClose(f.chart.kx, 600 / r.dx, "kx");
        ExpectClose(f.chart.ky, 400 / r.dy, "ky");
        EXPECT_NEAR(f.chart.offX, 0, 1e-9);
        EXPECT_NEAR(f.chart.offY, 0, 1e-9);
        // The data range fills rcPlot up to one pixel of truncation.
        EXPECT_NEAR(f.chart.MapX(-3), 10, 1);
        EXPECT_NEAR(f.chart.MapX(-3 + r.dx), 610, 1);
        EXPECT_NEAR(f.chart.MapY(5), 410, 1);
        EXPECT_NEAR(f.chart.MapY(5 + r.dy), 10, 1);
    }
}

TEST(ViewMapping, MappingTruncatesTowardZeroAndSaturates) {
    ViewFixture f(10, 10, 600, 400);  // k = 40, offX = 100, offY = 0
    // hand: 100 + (-2.51 x 40) = -0.4 truncates to 0, not -1.
    EXPECT_EQ(f.chart.MapX(-2.51), 10);
    // hand: 100 + 0.999 x 40 = 139.96 truncates to 139.
    EXPECT_EQ(f.chart.MapX(0.999), 149);
    // hand: -(0.01 x 40) = -0.4 truncates to 0, so py stays at the bottom.
    EXPECT_EQ(f.chart.MapY(-0.01), 410);
    // Far points saturate instead of overflowing: trunc gives the int bounds and the sum with the
    // edge saturates as well.
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(f.chart.MapX(1e300), kMax);
    EXPECT_EQ(f.chart.MapX(-1e300), kMin + 10);
    EXPECT_EQ(f.chart.MapY(-1e300), kMax);
    EXPECT_EQ(f.chart.MapY(1e300), 410 - kMax);
    EXPECT_EQ(f.chart.MapX(std::numeric_limits<double>::quiet_NaN()), 10);
}

TEST(ViewMapping, ZoomRoundTripRestoresTheView) {
    for (int both : {1, 0}) {
        SCOPED_TRACE(both ? "both axes" : "x only");
        ViewFixture f(10, 10, 600, 400);
        f.chart.offX += 37;  // a panned view
        f.chart.offY -= 11;
        const Chart& c = f.chart;
        const double zx = c.zoomX, zy = c.zoomY, ox = c.offX, oy = c.offY;
        f.chart.ZoomView(2, both);
        EXPECT_EQ(c.zoomX, 2 * zx);
        f.chart.ZoomView(0.5, both);
        ExpectClose(c.zoomX, zx, "zoomX");
        ExpectClose(c.zoomY, zy, "zoomY");
        ExpectClose(c.offX, ox, "offX");
        ExpectClose(c.offY, oy, "offY");
    }
}

TEST(ViewMapping, ZoomOnXOnlyLeavesY) {
    ViewFixture f(10, 10, 600, 400);
    const double kx = f.chart.kx, ky = f.chart.ky, offY = f.chart.offY;
    const Rect rc = f.chart.rcPlot;
    f.chart.ZoomView(2, 0);
    EXPECT_EQ(f.chart.zoomX, 2.0);
    EXPECT_EQ(f.chart.zoomY, 1.0);
    EXPECT_EQ(f.chart.offY, offY);
    EXPECT_EQ(f.chart.kx, kx);
    EXPECT_EQ(f.chart.ky, ky);
    EXPECT_EQ(f.chart.rcPlot, rc);
    // hand: offX = 600 (1 - 2) / 2 + 2 x 100 = -100.
    EXPECT_EQ(f.chart.offX, -100.0);
}

TEST(ViewMapping, ZoomKeepsTheCentreInPlace) {
    ViewFixture f(10, 10, 600, 400);
    // World point at the centre of the plot area, from the mapping's inverse.
    auto centre = [&](const Chart& c) {
        const double sx = c.kx * c.zoomX, sy = c.ky * c.zoomY;
        return std::pair{c.xMin + (300 - c.offX) / sx, c.yMin + (200 + c.offY) / sy};
    };
    const auto before = centre(f.chart);
    f.chart.ZoomView(2, 1);
    const auto after = centre(f.chart);
    ExpectClose(after.first, before.first, "centre x");
    ExpectClose(after.second, before.second, "centre y");
}

TEST(ViewMapping, RescaleScalesOffsetsWithTheClient) {
    ViewFixture f(10, 10, 780, 580);  // client 800 x 600
    f.chart.ZoomView(2, 1);
    const double zx = f.chart.zoomX, zy = f.chart.zoomY, ox = f.chart.offX, oy = f.chart.offY;
    f.host.SetClientSize(400, 600);
    f.chart.RescaleView(400, 600);
    // worked: offX halved, offY unchanged, zoom factors unchanged.
    EXPECT_EQ(f.chart.offX, ox / 2);
    EXPECT_EQ(f.chart.offY, oy);
    EXPECT_EQ(f.chart.zoomX, zx);
    EXPECT_EQ(f.chart.zoomY, zy);
    EXPECT_EQ(f.chart.cxClient, 400);
    EXPECT_EQ(f.chart.cyClient, 600);
    EXPECT_EQ(f.chart.rcPlot, (Rect{10, 10, 390, 590}));
    // hand: the plot area is 380 x 580 for data 10 x 10: the width decides, k = 38.
    EXPECT_EQ(f.chart.kx, 38.0);
    EXPECT_EQ(f.chart.ky, 38.0);
}

TEST(ViewMapping, RescaleAfterAZeroSizedClientKeepsTheOffsets) {
    ViewFixture f(10, 10, 600, 400);
    f.chart.offX = 55;
    f.chart.offY = -66;
    f.chart.cxClient = 0;
    f.chart.cyClient = 0;
    f.chart.RescaleView(620, 420);
    EXPECT_EQ(f.chart.offX, 55.0);
    EXPECT_EQ(f.chart.offY, -66.0);
    EXPECT_EQ(f.chart.cxClient, 620);
    EXPECT_EQ(f.chart.cyClient, 420);
    EXPECT_TRUE(std::isfinite(f.chart.kx) && std::isfinite(f.chart.ky));
}

TEST(ViewMapping, FitWithoutUsableRangeStaysFinite) {
    // No arrays: the fit runs with the constructor's range of zero width.
    RecordingWindowHost host;
    Chart empty;
    empty.AttachHost(&host);
    empty.FitScales();
    for (double v : {empty.kx, empty.ky, empty.offX, empty.offY}) {
        EXPECT_TRUE(std::isfinite(v)) << v;
    }
    EXPECT_GT(empty.kx, 0);
    // A range wider than the largest double is fitted as the largest double.
    ViewFixture huge(0, 1, 600, 400);
    huge.chart.xMin = -1.5e308;
    huge.chart.xMax = 1.5e308;
    huge.chart.FitScales();
    EXPECT_GT(huge.chart.kx, 0);
    EXPECT_TRUE(std::isfinite(huge.chart.offX));
}

// The view state a zoom step changes, bit for bit.
struct ZoomState {
    double zoomX, zoomY, offX, offY;
    bool operator==(const ZoomState&) const = default;
    static ZoomState Of(const Chart& c) { return {c.zoomX, c.zoomY, c.offX, c.offY}; }
};

bool FiniteView(const Chart& c) {
    const double sx = c.kx * c.zoomX, sy = c.ky * c.zoomY;
    return std::isnormal(sx) && std::isnormal(sy) && std::isfinite(c.offX) &&
           std::isfinite(c.offY) && std::isfinite(c.xMin + (600 - c.offX) / sx) &&
           std::isfinite(c.yMin + (400 + c.offY) / sy);
}

// Steps that would overflow the scale (zoom in) or leave no usable scale (zoom out, towards zero)
// do nothing: the deepest view stays, stays finite, and maps a point near the centre to its place.
TEST(ViewMapping, ZoomStopsBeforeTheScaleOrOffsetStopsBeingFinite) {
    struct Row {
        const char* name;
        double f;
        int both;
        int minSteps;  // hand: 2^1016 x k = 40 is below the largest double, 2^1020 x 40 above
        int maxSteps;
    };
    const Row rows[] = {
        {"in_both_axes", 2, 1, 1016, 1020},
        {"in_x_only", 2, 0, 1016, 1020},
        // hand: 2^-1015 x 40 is still a normal double, 2^-1030 is not; below some 2^-1010 the
        // world at the plot's far edge (600 / scale) overflows first.
        {"out_both_axes", 0.5, 1, 900, 1030},
        {"out_x_only", 0.5, 0, 900, 1030},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ViewFixture f(10, 10, 600, 400);  // k = 40
        const ZoomState fitted = ZoomState::Of(f.chart);
        int steps = 0;
        for (; steps < 2000; ++steps) {
            const ZoomState before = ZoomState::Of(f.chart);
            f.chart.ZoomView(r.f, r.both);
            ASSERT_TRUE(FiniteView(f.chart))
                << "step " << steps + 1 << ": zoomX=" << f.chart.zoomX << " offX=" << f.chart.offX;
            if (ZoomState::Of(f.chart) == before) {
                break;
            }
        }
        EXPECT_GE(steps, r.minSteps);
        EXPECT_LE(steps, r.maxSteps);
        const ZoomState deepest = ZoomState::Of(f.chart);
        for (int i = 0; i < 100; ++i) {
            f.chart.ZoomView(r.f, r.both);
        }
        EXPECT_TRUE(ZoomState::Of(f.chart) == deepest) << "a refused step changed the view";
        if (r.both == 0) {
            EXPECT_EQ(f.chart.zoomY, 1.0);
            EXPECT_EQ(f.chart.offY, fitted.offY);
        }
        // Double precision places nothing at a pixel this deep, but no position is NaN: the data's
        // ends lie far out on their own sides when zoomed in, and at the centre when zoomed out.
        if (r.f > 1) {
            EXPECT_EQ(f.chart.MapX(0), std::numeric_limits<int>::min() + 10);
            EXPECT_EQ(f.chart.MapX(10), std::numeric_limits<int>::max());
        } else {
            EXPECT_EQ(f.chart.MapX(0), 310);
            EXPECT_EQ(f.chart.MapX(10), 310);
        }
        // The way back is open, and FitScales restores the fitted view exactly.
        f.chart.ZoomView(1 / r.f, r.both);
        EXPECT_FALSE(ZoomState::Of(f.chart) == deepest);
        f.chart.zoomX = f.chart.zoomY = 1;
        f.chart.FitScales();
        EXPECT_TRUE(ZoomState::Of(f.chart) == fitted);
    }
}

// An axis that is not usable to begin with (data spanning most of the double range) is zoomed as
// asked: the rule only keeps a usable view from being lost.
TEST(ViewMapping, ZoomOfAnAxisWithoutFiniteLabelsIsNotRefused) {
    ViewFixture huge(0, 1, 600, 400, 0, 1);
    huge.chart.xMin = -1.5e308;
    huge.chart.xMax = 1.5e308;
    huge.chart.FitScales();
    const double zoom = huge.chart.zoomX;
    huge.chart.ZoomView(2, 0);
    EXPECT_EQ(huge.chart.zoomX, 2 * zoom);
}

// At the deepest zoom a larger window raises the fitted scale past the largest double: the zoom
// goes back as far as it must, about the centre, instead of leaving infinite scales.
TEST(ViewMapping, RescaleAtTheDeepestZoomStaysFinite) {
    for (int both : {1, 0}) {
        SCOPED_TRACE(both ? "both axes" : "x only");
        ViewFixture f(10, 10, 600, 400, both, 0);
        for (int i = 0; i < 1100; ++i) {
            f.chart.ZoomView(2, both);
        }
        const double deepest = f.chart.zoomX;
        f.host.SetClientSize(2420, 1620);
        f.chart.RescaleView(2420, 1620);
        ASSERT_TRUE(std::isnormal(f.chart.kx * f.chart.zoomX)) << f.chart.zoomX;
        ASSERT_TRUE(std::isnormal(f.chart.ky * f.chart.zoomY)) << f.chart.zoomY;
        EXPECT_TRUE(std::isfinite(f.chart.offX) && std::isfinite(f.chart.offY));
        EXPECT_LT(f.chart.zoomX, deepest);
        EXPECT_EQ(f.chart.MapX(0), std::numeric_limits<int>::min() + 10);
        EXPECT_EQ(f.chart.MapX(10), std::numeric_limits<int>::max());
    }
}

// Rescaling an offset near the largest double must not overflow in the product cx * offX.
TEST(ViewMapping, RescaleOfAHugeOffsetStaysFinite) {
    ViewFixture f(10, 10, 600, 400);
    f.chart.offX = 1e308;
    f.chart.offY = -1e308;
    f.host.SetClientSize(310, 210);
    f.chart.RescaleView(310, 210);
    // hand: halved, as the ratio 310 / 620 says.
    ExpectClose(f.chart.offX, 0.5e308, "offX");
    ExpectClose(f.chart.offY, -0.5e308, "offY");
}

}  // namespace
}  // namespace velmora
