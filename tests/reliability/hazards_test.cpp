// Hazards of bad input that the chart's own tests leave out, each found or confirmed by the fuzz
// targets: ranges narrower than any finite scale, non-finite data through a whole window life, and
// a window larger than the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "platform/recording_message_box.h"
#include "tests/support/printf_number.h"
#include "tests/support/recording_chart_frame.h"

namespace velmora {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();

std::string Full(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

Chart* CreateChart(RecordingChartFrame& frame, const std::vector<double>& x,
                   const std::vector<double>& y, int bZoomXY, int bFreeAspect) {
    auto* chart = new Chart(0);
    chart->SetMode(bZoomXY, bFreeAspect);
    chart->SetAxes(1.0, 1.0, "x", "y");
    chart->AddArray(&x, &y, nullptr, 0xC80000, 1, "a", 0, 0);
    if (chart->Create("hazard", WS_CHILD | WS_VISIBLE, kRectDefault, &frame) == 0) {
        delete chart;
        return nullptr;
    }
    chart->FitAll();
    return chart;
}

// Every text on the surface is the legend, a caption or a finite printf number, and the x axis
// carries at least `minLabels` labels.
void ExpectSoundLabels(const RecordingDC& dc, std::size_t minLabels, const std::string& where) {
    std::size_t xLabels = 0;
    for (const DcCall& c : dc.CallsOf(DcOp::TextOut)) {
        if (c.text == "a" || c.text == "x" || c.text == "y") {
            continue;
        }
        EXPECT_TRUE(IsFinitePrintfNumber(c.text)) << where << ": \"" << c.text << "\"";
        xLabels += c.align == TextAlign::Center ? 1 : 0;
    }
    EXPECT_GE(xLabels, minLabels) << where;
}

// A range whose width is positive but so small that the plot area divided by it overflows (the
// fuzz target found y values 0 and 2.1e-322, which gave ky = -inf) counts as flat: it is widened by
// half a unit about its lower end, as all-equal values are. Wider ranges keep their width.
TEST(Hazards, RangesNarrowerThanAnyFiniteScaleCountAsFlat) {
    struct Row {
        const char* name;
        std::vector<double> x, y;
        double xMin, xMax, yMin, yMax;  // hand, from the flat rule (v - 0.5, v + 0.5)
    };
    const std::vector<Row> rows = {
        {"subnormal_y_found_by_fuzzing", {0, 28}, {0, 2.1244822771173601e-322}, 0, 28, -0.5, 0.5},
        {"smallest_subnormal_x", {0, kDenormMin}, {0, 1}, -0.5, 0.5, 0, 1},
        {"below_the_threshold", {1e-300, 2e-300}, {0, 1}, 1e-300 - 0.5, 1e-300 + 0.5, 0, 1},
        {"tiny_but_fittable_keeps_its_width", {0, 1e-280}, {0, 1}, 0, 1e-280, 0, 1},
    };
    for (const Row& r : rows) {
        for (int bFreeAspect : {0, 1}) {
            SCOPED_TRACE(std::string(r.name) + (bFreeAspect ? " free aspect" : " common scale"));
            RecordingChartFrame frame(800, 600);
            Chart* chart = CreateChart(frame, r.x, r.y, 1, bFreeAspect);
            ASSERT_NE(chart, nullptr);
            EXPECT_EQ(chart->xMin, r.xMin) << Full(chart->xMin);
            EXPECT_EQ(chart->xMax, r.xMax) << Full(chart->xMax);
            EXPECT_EQ(chart->yMin, r.yMin) << Full(chart->yMin);
            EXPECT_EQ(chart->yMax, r.yMax) << Full(chart->yMax);
            for (double v : {chart->kx, chart->ky, chart->offX, chart->offY}) {
                EXPECT_TRUE(std::isfinite(v)) << Full(v);
            }
            EXPECT_GT(chart->kx, 0);
            EXPECT_GT(chart->ky, 0);
            ExpectSoundLabels(*frame.Host().LastMemoryDC(), 2, "fitted");
        }
    }
}

// NaN and infinities in the data, changed while the window lives, through fit, zoom, pan and
// resize: the range and the labels come from the finite values only, and the view stays finite.
TEST(Hazards, NonFiniteDataThroughAWindowLife) {
    std::vector<double> x = {0, 1, kNaN, 3, 4, kInf};
    std::vector<double> y = {0, -kInf, 2, kNaN, 4, 5};
    RecordingChartFrame frame(800, 600);
    Chart* chart = CreateChart(frame, x, y, 1, 0);
    ASSERT_NE(chart, nullptr);
    // hand: finite x are 0, 1, 3, 4 and finite y 0, 2, 4, 5.
    EXPECT_EQ(chart->xMin, 0.0);
    EXPECT_EQ(chart->xMax, 4.0);
    EXPECT_EQ(chart->yMin, 0.0);
    EXPECT_EQ(chart->yMax, 5.0);
    RecordingDC& dc = *frame.Host().LastMemoryDC();
    ExpectSoundLabels(dc, 2, "fitted");

    // Every value turned non-finite after the fit: the picture draws no point, and the labels of
    // the unchanged view stay sound.
    x.assign(x.size(), kNaN);
    y.assign(y.size(), -kInf);
    dc.Clear();
    chart->ZoomIn();
    // The array's pen draws only its legend sample, the line ending at (right - 35, bottom - 45).
    const Point legendEnd{chart->rcPlot.right - 35, chart->rcPlot.bottom - 45};
    for (const DcCall& c : dc.Calls()) {
        const bool point = c.pen.colour == 0xC80000 &&
                           ((c.op == DcOp::LineTo && c.to != legendEnd) || c.op == DcOp::Ellipse);
        EXPECT_FALSE(point) << "a non-finite point drawn at (" << c.to.x << ", " << c.to.y << ")";
    }
    ExpectSoundLabels(dc, 1, "zoomed after the data went non-finite");
    dc.Clear();
    chart->OnRButtonDown(MK_RBUTTON, {400, 300});
    chart->OnMouseMove(MK_RBUTTON, {400 + 1000000, 300 - 1000000});
    chart->OnRButtonUp(0, {400 + 1000000, 300 - 1000000});
    ExpectSoundLabels(dc, 0, "panned far");
    frame.Host().SetClientSize(0, 0);
    chart->OnSize(SIZE_RESTORED, 0, 0);
    frame.Host().SetClientSize(1000, 700);
    chart->OnSize(SIZE_RESTORED, 1000, 700);
    for (double v : {chart->kx, chart->ky, chart->offX, chart->offY}) {
        EXPECT_TRUE(std::isfinite(v)) << Full(v);
    }
}

}  // namespace
}  // namespace velmora
