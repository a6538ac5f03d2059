// The pointer readout on the recording host: the inverse mapping as a round trip over every pixel
// of the plot, the decimals that resolve one pixel, the texts for a node, a curve sample and
// empty space, the index of drawn points checked against what the renderer drew, and a plain move
// that leaves the chart, its picture and its screen as they were. Expected texts are hand
// computations from the mapping, noted per case.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chart/axis_mapping.h"
#include "chart/chart.h"
#include "chart/chart_frame.h"
#include "chart/near_point_index.h"
#include "chart/pointer_readout.h"
#include "platform/recording_dc.h"
#include "platform/recording_window_host.h"
#include "tests/support/comma_locale.h"

namespace velmora {
namespace {

// A frame that keeps every readout text a chart hands it.
class ReadoutFrame : public ChartFrame {
public:
    bool CreateChild(ChildWindow*, const std::string&, std::uint32_t, const Rect&) override {
        return false;
    }
    void ShowPointerReadout(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// x = 0 ... 4 in steps of 0.1 (41 samples, "curve") and five nodes at x = 0 ... 4 drawn as
// markers ("nodes"), in an 800 x 600 client area: the plot is 780 x 580 pixels.
struct Data {
    Data() {
        for (int j = 0; j <= 40; ++j) {
            x.push_back(j / 10.0);
            y.push_back(0.25 * (j % 9) - 1);
        }
        nodes = {1, -1, -1, 1, 5};
    }
    std::vector<double> x, y, nodes;
};

struct Fixture {
    explicit Fixture(int bZoomXY = 1, int bFreeAspect = 1, double unit = 1.0) {
        zoomFactor = 2.0;
        chart = std::make_unique<Chart>(0);
        chart->pFrame = &frame;
        chart->SetMode(bZoomXY, bFreeAspect);
        chart->SetAxes(unit, unit, "x", "y");
        chart->AddArray(&data.x, &data.y, nullptr, 0xC80000, 1, "curve", 0, 0);
        chart->AddArray(nullptr, &data.nodes, nullptr, 200, 2, "nodes", 0, 1);
        host.SetClientSize(800, 600);
        chart->AttachHost(&host);
        chart->OnCreateClient();
    }
    std::string At(Point pt) {
        chart->OnMouseMove(0, pt);
        return chart->readout.Shown();
    }
    Point Of(int slot, int j) const {
        const ChartArray& a = chart->arrays[static_cast<std::size_t>(slot)];
        const double px = a.pX ? (*a.pX)[static_cast<std::size_t>(j)] : j;
        return Point{chart->MapX(px), chart->MapY((*a.pY)[static_cast<std::size_t>(j)])};
    }

    Data data;
    RecordingWindowHost host;
    ReadoutFrame frame;
    std::unique_ptr<Chart> chart;  // last: it goes first, while the frame still exists
};

// The views the round trip is taken in, each reached from the fitted one.
struct ViewCase {
    const char* name;
    int bZoomXY;
    int bFreeAspect;
    void (*apply)(Chart&);
};

const ViewCase kViews[] = {
    {"fitted_free", 1, 1, [](Chart&) {}},
    {"fitted_common", 1, 0, [](Chart&) {}},
    {"zoomed_in_3", 1, 0,
     [](Chart& c) {
         for (int i = 0; i < 3; ++i) {
             c.ZoomIn();
         }
     }},
    {"zoomed_out_2", 1, 1,
     [](Chart& c) {
         c.ZoomOut();
         c.ZoomOut();
     }},
    {"panned", 1, 0,
     [](Chart& c) {
         c.OnRButtonDown(MK_RBUTTON, Point{400, 300});
         c.OnMouseMove(MK_RBUTTON, Point{437, 251});
         c.OnRButtonUp(0, Point{437, 251});
     }},
    {"x_only_zoom_4", 0, 0,
     [](Chart& c) {
         for (int i = 0; i < 4; ++i) {
             c.ZoomIn();
         }
     }},
    {"zoomed_20_and_panned", 1, 1,
     [](Chart& c) {
         for (int i = 0; i < 20; ++i) {
             c.ZoomIn();
         }
         c.offX -= 12345.5;
         c.offY += 777.25;
         c.Draw();
     }},
    {"wheel_zoomed_about_corner", 1, 0,
     [](Chart& c) {
         for (int i = 0; i < 7; ++i) {
             c.OnMouseWheel(0, WHEEL_DELTA, Point{103, 517});
         }
     }},
};

TEST(InverseMapping, RoundTripIsTheIdentityAtEveryPixelOfThePlot) {
    for (const ViewCase& v : kViews) {
        SCOPED_TRACE(v.name);
        Fixture f(v.bZoomXY, v.bFreeAspect);
        v.apply(*f.chart);
        const Chart& c = *f.chart;
        int failures = 0;
        for (int px = c.rcPlot.left; px <= c.rcPlot.right; ++px) {
            const double x = c.UnmapX(px);
            if (c.MapX(x) != px && ++failures <= 3) {
                ADD_FAILURE() << "x pixel " << px << " -> " << std::hexfloat << x << " -> "
                              << c.MapX(x);
            }
        }
        for (int py = c.rcPlot.top; py <= c.rcPlot.bottom; ++py) {
            const double y = c.UnmapY(py);
            if (c.MapY(y) != py && ++failures <= 3) {
                ADD_FAILURE() << "y pixel " << py << " -> " << std::hexfloat << y << " -> "
                              << c.MapY(y);
            }
        }
        EXPECT_EQ(failures, 0);
    }
}

// The value given is the middle of the pixel: half a pixel in from either side, where the
// neighbours begin.
TEST(InverseMapping, GivesTheMiddleOfThePixel) {
    // hand: pixel = 10 + trunc((w - 2) * 4 + 1); pixel 15 takes arguments 5 ... 6, the world
    // values 3 ... 3.25, middle 3.125; pixel 10 (trunc 0) takes -1 ... 1, middle w = 1.75.
    const AxisMapping x = AxisMapping::Horizontal(Rect{10, 10, 110, 110}, 2.0, 4.0, 1.0, 1.0);
    EXPECT_EQ(x.World(15), 3.125);
    EXPECT_EQ(x.World(10), 1.75);
    // hand: left of the near edge, pixel 7 is trunc -3: arguments -4 ... -3, world 0.75 ... 1,
    // middle 0.875.
    EXPECT_EQ(x.World(7), 0.875);
    // hand: y pixel = 110 - trunc((w - 0) * 2 - 0.5); pixel 100 is trunc 10, arguments 10 ... 11,
    // world (10.5 + 0.5) / 2 = 5.5.
    const AxisMapping y = AxisMapping::Vertical(Rect{10, 10, 110, 110}, 0.0, 2.0, 0.5, 1.0);
    EXPECT_EQ(y.World(100), 5.5);
    EXPECT_EQ(y.Pixel(y.World(100)), 100);
}

// Where a pixel spans less than the spacing of the doubles, no value lands on every pixel; the
// inverse still gives a value whose pixel is the nearest one reachable.
TEST(InverseMapping, BeyondTheResolutionOfDoublesGivesTheNearestPixel) {
    // 2^60 pixels per unit about 1: neighbouring doubles near 1 lie 2^8 pixels apart.
    const AxisMapping x =
        AxisMapping::Horizontal(Rect{0, 0, 1000, 1000}, 1.0, std::ldexp(1.0, 60), 0.0, 1.0);
    for (int px : {0, 1, 100, 255, 256, 257, 999}) {
        const double w = x.World(px);
        const int back = x.Pixel(w);
        EXPECT_LE(std::abs(back - px), 128) << px;
        // No neighbouring double comes nearer.
        for (double n : {std::nextafter(w, 0.0), std::nextafter(w, 2.0)}) {
            EXPECT_GE(std::abs(x.Pixel(n) - px), std::abs(back - px)) << px;
        }
    }
}

struct ResolvedRow {
    const char* name;
    double value, step;
    const char* text;
};

const ResolvedRow kResolvedRows[] = {
    {"step_0.004_three_decimals", 1.25, 0.004, "1.250"},
    {"step_0.01_exactly_two", 2.664, 0.01, "2.66"},
    {"step_0.0101_two", 2.664, 0.0101, "2.66"},
    {"step_0.0099_three", 2.664, 0.0099, "2.664"},
    {"step_1_none", 12.6, 1.0, "13"},
    {"step_250_none", 12345.6, 250.0, "12346"},
    {"negative_zero_reads_zero", -0.0004, 0.01, "0.00"},
    {"negative", -3.14159, 0.001, "-3.142"},
    // hand: a step of 1e-12 needs 12 decimals, more than the fixed form shows: at the value's
    // power of ten (-3) the mantissa needs 12 - 3 = 9 of them.
    {"tiny_step_exponent_form", 0.00123456789012345, 1e-12, "1.234567890e-03"},
    // hand: 20 digits before the point; a step of 1e17 is resolved by 20 - 17 = 3 decimals.
    {"huge_value_exponent_form", 3.5e20, 1e17, "3.500e+20"},
};

TEST(PointerReadout, DecimalsResolveOnePixelAndNoMore) {
    for (const ResolvedRow& r : kResolvedRows) {
        EXPECT_EQ(FormatResolved(r.value, r.step), r.text) << r.name;
    }
    EXPECT_EQ(ResolvingDecimals(0.004), 3);
    EXPECT_EQ(ResolvingDecimals(0.01), 2);
    EXPECT_EQ(ResolvingDecimals(5.0), 0);
    EXPECT_EQ(FormatExact(3.0), "3");
    EXPECT_EQ(FormatExact(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(FormatExact(-1.25), "-1.25");
}

// The program runs in the user's locale; the readout keeps the point of the C locale there, for
// the coordinates under the pointer and for a point's exact ones alike.
TEST(PointerReadout, ThePointWhateverTheLocale) {
    test::CommaLocaleScope comma;
    ASSERT_TRUE(comma.Ok()) << comma.Why();
    for (const ResolvedRow& r : kResolvedRows) {
        EXPECT_EQ(FormatResolved(r.value, r.step), r.text) << r.name;
    }
    Fixture f;
    EXPECT_EQ(f.At(Point{400, 300}), "x = 2.003  y = 2.01");  // as in the test below
    const Point sample = f.Of(0, 15);
    EXPECT_EQ(f.At(Point{sample.x, sample.y - 4}), "curve  #15: x = 1.5  y = 0.5");
}

TEST(PointerReadout, TextsForANodeACurveSampleAndEmptySpace) {
    Fixture f;
    // hand: kx = 780 / 4 = 195, so a pixel is 0.0051 in x (3 decimals); ky = 580 / 6 = 96.67, a
    // pixel 0.0103 in y (2 decimals). Pixel (400, 300): x = (390.5 - 0) / 195 = 2.0026,
    // y = -1 + (290.5 + 0) / 96.667 = 2.0052.
    EXPECT_EQ(f.At(Point{400, 300}), "x = 2.003  y = 2.01");
    // Node 3 (x = 3, y = 1) with the pointer 3 pixels right and 4 down: 5 pixels away, the
    // marker's radius.
    const Point node = f.Of(1, 3);
    EXPECT_EQ(f.At(Point{node.x + 3, node.y + 4}), "nodes  #3: x = 3  y = 1");
    // One pixel further is beyond the marker; the curve's sample 30 (x = 3, y = 0.5) is far.
    EXPECT_EQ(f.At(Point{node.x + 4, node.y + 4}).rfind("x = 3.0", 0), 0u);
    // Curve sample 15 (x = 1.5, y = 0.25 * 6 - 1 = 0.5), pointer 4 pixels above it.
    const Point sample = f.Of(0, 15);
    EXPECT_EQ(f.At(Point{sample.x, sample.y - 4}), "curve  #15: x = 1.5  y = 0.5");
    EXPECT_EQ(f.At(Point{sample.x + 3, sample.y - 3}).rfind("x = ", 0), 0u);
    // The margin around the plot and the pointer leaving say nothing.
    EXPECT_EQ(f.At(Point{5, 300}), "");
    f.At(Point{400, 300});
    f.chart->OnMouseLeave();
    EXPECT_EQ(f.chart->readout.Shown(), "");
    EXPECT_FALSE(f.chart->readout.Pointer().has_value());
    // The frame was told each change once.
    ASSERT_GE(f.frame.texts.size(), 6u);
    EXPECT_EQ(f.frame.texts.back(), "");
    for (std::size_t i = 1; i < f.frame.texts.size(); ++i) {
        EXPECT_NE(f.frame.texts[i], f.frame.texts[i - 1]);
    }
}

// A curve's samples are computed: 15 significant digits show them without the noise of their
// last bits (printf's %.15g). Nodes are data: their shortest exact text. Hand: the doubles nearest
// to the decimals named.
TEST(PointerReadout, SamplesShowFifteenDigitsNodesTheirExactText) {
    struct Row {
        const char* name;
        double value;
        const char* sample;
        const char* exact;
    };
    const Row rows[] = {
        {"seven_tenths_by_product", 0.1 * 7, "0.7", "0.7000000000000001"},
        {"sum_of_tenths", 0.1 + 0.2, "0.3", "0.30000000000000004"},
        {"a_third", 1.0 / 3, "0.333333333333333", "0.3333333333333333"},
        {"integral", 25.0, "25", "25"},
        {"leftover_of_a_full_turn", -2.2204460492503131e-16, "-2.22044604925031e-16",
         "-2.220446049250313e-16"},
        {"large", 1.5e300, "1.5e+300", "1.5e+300"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(FormatSample(r.value), r.sample) << r.name;
        EXPECT_EQ(FormatExact(r.value), r.exact) << r.name;
    }
    Fixture f;
    f.data.x[7] = 0.1 * 7;  // as a grid computed by products gives it
    f.chart->Draw();
    const Point sample = f.Of(0, 7);
    EXPECT_EQ(f.At(Point{sample.x, sample.y - 4}), "curve  #7: x = 0.7  y = 0.75");
}

// Every node drawn at the very place of the one found is named: a node given twice in a row, one
// given again later, but not one on the same pixel at other coordinates.
TEST(PointerReadout, NodesAtOnePlaceAreAllNamed) {
    RecordingWindowHost host;
    host.SetClientSize(800, 600);
    const std::vector<double> x{0, 1, 1, 2, 1 + 1e-9, 3, 1, 4};
    const std::vector<double> y{0, 1, 1, 2, 1, 0, 1, 3};
    Chart chart(0);
    chart.SetMode(1, 1);
    chart.SetAxes(1, 1, "x", "y");
    chart.AddArray(&x, &y, nullptr, 200, 2, "nodes", 0, 1);
    chart.AttachHost(&host);
    chart.OnCreateClient();
    const Point place{chart.MapX(1), chart.MapY(1)};
    ASSERT_EQ((Point{chart.MapX(1 + 1e-9), chart.MapY(1)}), place);
    chart.OnMouseMove(0, Point{place.x + 2, place.y + 1});
    EXPECT_EQ(chart.readout.Shown(), "nodes  #1, #2, #6: x = 1  y = 1");
    chart.OnMouseMove(0, Point{chart.MapX(2), chart.MapY(2)});
    EXPECT_EQ(chart.readout.Shown(), "nodes  #3: x = 2  y = 2");
}

// Where node and curve sample coincide, the node is named; the pixel edges of the plot belong to
// it; coordinates are in label units.
TEST(PointerReadout, MarkersComeFirstEdgesCountUnitsDivide) {
    Fixture f;
    f.data.y[30] = 1;  // curve sample 30 now lies on node 3 (3, 1)
    f.chart->Draw();
    EXPECT_EQ(f.At(f.Of(1, 3)), "nodes  #3: x = 3  y = 1");
    const Rect rc = f.chart->rcPlot;
    EXPECT_NE(f.At(Point{rc.left, rc.top}), "");
    EXPECT_NE(f.At(Point{rc.right, rc.bottom}), "");
    EXPECT_EQ(f.At(Point{rc.right + 1, rc.bottom}), "");
    EXPECT_EQ(f.At(Point{rc.left, rc.top - 1}), "");

    // hand: with units of 0.5 the labels double; pixel (400, 300) reads x = 4.0051 (a pixel is
    // 0.0103 label units: 2 decimals), y = 4.0103 (a pixel is 0.0207: 2 decimals); node 3 reads
    // x = 6, y = 2.
    Fixture half(1, 1, 0.5);
    EXPECT_EQ(half.At(Point{400, 300}), "x = 4.01  y = 4.01");
    EXPECT_EQ(half.At(half.Of(1, 3)), "nodes  #3: x = 6  y = 2");
}

// The index holds what the last rendering drew: values changed in place show after the next
// rendering, and a lookup between renderings reads nothing new.
TEST(PointerReadout, PointsAreThoseOfTheLastRendering) {
    Fixture f;
    const Point node = f.Of(1, 3);
    EXPECT_EQ(f.At(node), "nodes  #3: x = 3  y = 1");
    EXPECT_TRUE(f.chart->readout.IndexBuilt());
    f.data.nodes[3] = 4;  // moves node 3 up by 3 * 96.67 pixels
    f.chart->Draw();
    EXPECT_FALSE(f.chart->readout.IndexBuilt());
    EXPECT_EQ(f.At(node).rfind("x = ", 0), 0u);
    EXPECT_EQ(f.At(f.Of(1, 3)), "nodes  #3: x = 3  y = 4");
    // A pan preview shifts the picture: the node is found where the window shows it.
    const Point now = f.Of(1, 3);
    f.chart->OnRButtonDown(MK_RBUTTON, Point{300, 300});
    f.chart->OnMouseMove(MK_RBUTTON, Point{340, 320});
    f.chart->OnMouseMove(0, Point{now.x + 40, now.y + 20});
    EXPECT_EQ(f.chart->readout.Shown(), "nodes  #3: x = 3  y = 4");
    f.chart->OnRButtonUp(0, Point{340, 320});
}

struct Fields {
    double xMin, xMax, yMin, yMax, kx, ky, zoomX, zoomY, offX, offY;
    Rect rcPlot, rcDrag, rcDragLast;
    int cxClient, cyClient, xBlit, yBlit, bDragged, nArrays, bRangesValid;
    Point ptPan, ptDrag;
    std::string strWork;
    friend bool operator==(const Fields&, const Fields&) = default;
};

Fields FieldsOf(const Chart& c) {
    return Fields{c.xMin,       c.xMax,         c.yMin,     c.yMax,   c.kx,     c.ky,
                  c.zoomX,      c.zoomY,        c.offX,     c.offY,   c.rcPlot, c.rcDrag,
                  c.rcDragLast, c.cxClient,     c.cyClient, c.xBlit,  c.yBlit,  c.bDragged,
                  c.nArrays,    c.bRangesValid, c.ptPan,    c.ptDrag, c.strWork};
}

TEST(PointerReadout, APlainMoveTouchesNeitherTheChartNorItsPictureNorItsScreen) {
    Fixture f(1, 0);
    const Fields before = FieldsOf(*f.chart);
    RecordingDC& surface = static_cast<RecordingDC&>(*f.chart->m_dc);
    const std::size_t surfaceCalls = surface.Calls().size();
    const std::size_t screenCalls = f.host.ScreenDC().Calls().size();
    const int dcRequests = f.host.GetDCCount();
    const std::size_t cursors = f.host.Cursors().size();
    for (int i = 0; i < 400; ++i) {
        f.chart->OnMouseMove(0, Point{(i * 37) % 800, (i * 53) % 600});
    }
    f.chart->OnMouseMove(0, f.Of(1, 2));
    f.chart->OnMouseMove(0, f.Of(0, 7));
    f.chart->OnMouseLeave();
    EXPECT_TRUE(FieldsOf(*f.chart) == before);
    EXPECT_EQ(surface.Calls().size(), surfaceCalls);
    EXPECT_EQ(f.host.ScreenDC().Calls().size(), screenCalls);
    EXPECT_EQ(f.host.GetDCCount(), dcRequests);
    EXPECT_EQ(f.host.Cursors().size(), cursors);
}

// The index against the renderer: a point is found at its own pixel exactly when the rendering
// drew a circle centred there or a line ending there with the array's pen. One array per case,
// its legend sample drawn where no point lies.
struct DrawnCase {
    const char* name;
    std::vector<double> y;
    std::vector<int> mask;  // empty: none
    bool withX;
    int bMarkers;
};

TEST(NearPointIndex, FindsExactlyThePointsTheRendererDrew) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Longer than the blocks in which the index maps the points, with a masked pair, a NaN and
    // the start of a block at the block's edges.
    std::vector<double> across(600);
    std::vector<int> acrossMask(600, 1);
    for (std::size_t j = 0; j < across.size(); ++j) {
        across[j] = static_cast<double>(j % 7);
    }
    across[256] = nan;
    acrossMask[511] = 0;
    const DrawnCase cases[] = {
        {"line_across_blocks", across, acrossMask, true, 0},
        {"markers_across_blocks", across, {}, false, 1},
        {"line_with_x", {0, 1, 2, 3, 4, 5, 6, 7}, {}, true, 0},
        {"line_masked", {0, 1, 2, 3, 4, 5, 6, 7}, {1, 1, 0, 1, 1, 0, 0, 1}, true, 0},
        {"line_no_x_masked", {0, 1, 2, 3, 4, 5, 6, 7}, {1, 0, 1, 1, 0, 1, 1, 1}, false, 0},
        {"line_with_nan", {0, 1, nan, 3, 4, nan, 6, 7}, {}, true, 0},
        {"line_first_pair_masked_start_circle",
         {0, 1, 2, 3, 4, 5, 6, 7},
         {1, 0, 1, 1, 1, 1, 1, 1},
         true,
         0},
        {"markers", {0, 1, 2, 3, 4, 5, 6, 7}, {}, false, 1},
        {"markers_masked", {0, 1, 2, 3, 4, 5, 6, 7}, {1, 1, 0, 1, 0, 0, 1, 1}, true, 1},
        {"markers_with_nan", {nan, 1, 2, nan, 4, 5, 6, 7}, {}, true, 1},
        {"mask_ends_early", {0, 1, 2, 3, 4, 5, 6, 7}, {1, 1, 1, 1}, true, 0},
    };
    for (const DrawnCase& dc : cases) {
        SCOPED_TRACE(dc.name);
        std::vector<double> x;
        for (std::size_t j = 0; j < dc.y.size(); ++j) {
            x.push_back(static_cast<double>(j));
        }
        RecordingWindowHost host;
        host.SetClientSize(800, 600);
        Chart chart(0);
        chart.SetMode(1, 1);
        chart.SetAxes(1, 1, "x", "y");
        chart.AddArray(dc.withX ? &x : nullptr, &dc.y, dc.mask.empty() ? nullptr : &dc.mask,
                       0x123456, 1, "a", 0, dc.bMarkers);
        chart.AttachHost(&host);
        chart.OnCreateClient();

        const RecordingDC& surface = static_cast<RecordingDC&>(*chart.m_dc);
        const Pen pen{1, 0x123456};
        const int legendY = chart.rcPlot.bottom - 45;
        std::set<std::pair<int, int>> drawn;
        for (const DcCall& call : surface.Calls()) {
            if (call.pen != pen) {
                continue;
            }
            if (call.op == DcOp::Ellipse && call.rc.top + 5 != legendY) {
                drawn.insert({call.rc.left + 5, call.rc.top + 5});
            } else if (call.op == DcOp::LineTo && call.to.y != legendY) {
                drawn.insert({call.from.x, call.from.y});
                drawn.insert({call.to.x, call.to.y});
            }
        }
        const AxisMapping xm = chart.XMapping();
        const AxisMapping ym = chart.YMapping();
        NearPointIndex index;
        index.Build(chart, xm, ym, Size{800, 600});
        for (std::size_t j = 0; j < dc.y.size(); ++j) {
            if (!std::isfinite(dc.y[j])) {
                continue;
            }
            const Point p{xm.Pixel(static_cast<double>(j)), ym.Pixel(dc.y[j])};
            const auto hit = index.Find(p);
            const bool found = hit && hit->index == static_cast<int>(j);
            EXPECT_EQ(found, drawn.count({p.x, p.y}) == 1) << "point " << j;
        }
        EXPECT_FALSE(drawn.empty());
    }
}

// Everything after an array whose mask ends early is left out of the picture, and so of the index.
TEST(NearPointIndex, ArraysAfterAShortMaskAreNotFound) {
    RecordingWindowHost host;
    host.SetClientSize(800, 600);
    const std::vector<double> x{0, 1, 2, 3}, y{0, 1, 2, 3}, y2{3, 2, 1, 0};
    const std::vector<int> shortMask{1, 1};
    Chart chart(0);
    chart.SetMode(1, 1);
    chart.SetAxes(1, 1, "x", "y");
    chart.AddArray(&x, &y, &shortMask, 0xFF, 1, "a", 0, 1);
    chart.AddArray(&x, &y2, nullptr, 0xFF00, 1, "b", 0, 1);
    chart.AttachHost(&host);
    chart.OnCreateClient();
    chart.OnMouseMove(0, Point{chart.MapX(0), chart.MapY(0)});
    EXPECT_EQ(chart.readout.Shown(), "a  #0: x = 0  y = 0");
    chart.OnMouseMove(0, Point{chart.MapX(0), chart.MapY(3)});
    EXPECT_EQ(chart.readout.Shown().rfind("x = ", 0), 0u);
}

// Far more samples than pixels: each pixel keeps one entry per array, the lowest index there.
TEST(NearPointIndex, DenseCurvesKeepOneEntryPerPixel) {
    RecordingWindowHost host;
    host.SetClientSize(400, 300);
    std::vector<double> x, y;
    for (int j = 0; j <= 100000; ++j) {
        x.push_back(j * 1e-5);
        y.push_back(j * 1e-5);
    }
    Chart chart(0);
    chart.SetMode(1, 1);
    chart.SetAxes(1, 1, "x", "y");
    chart.AddArray(&x, &y, nullptr, 0xFF, 1, "diagonal", 0, 0);
    chart.AttachHost(&host);
    chart.OnCreateClient();
    chart.OnMouseMove(0, Point{chart.MapX(0.5), chart.MapY(0.5)});
    ASSERT_TRUE(chart.readout.IndexBuilt());
    const std::string text = chart.readout.Shown();
    // The lowest index among the samples on the pointer's pixel.
    EXPECT_EQ(text.rfind("diagonal  #", 0), 0u) << text;
    const int j = std::stoi(text.substr(std::string("diagonal  #").size()));
    const auto pixelOf = [&](int k) {
        const auto i = static_cast<std::size_t>(k);
        return Point{chart.MapX(x[i]), chart.MapY(y[i])};
    };
    const Point pointer{chart.MapX(0.5), chart.MapY(0.5)};
    EXPECT_EQ(pixelOf(j), pointer);
    EXPECT_NE(pixelOf(j - 1), pointer);
    // A monotone path across a 380 x 280 plot visits at most 380 + 280 + 1 pixels: 100001
    // samples make no more entries than that.
    EXPECT_LE(chart.readout.IndexedPoints(), 661u);
    EXPECT_GE(chart.readout.IndexedPoints(), 381u);
}

}  // namespace
}  // namespace velmora
