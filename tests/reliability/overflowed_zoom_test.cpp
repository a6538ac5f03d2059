// Zoom steps past the end of the double range, on every task's chart: 1,020 zoom-in steps about
// the centre and 1,100 on x only (the scale would overflow after some 1,016), 1,100 zoom-out
// steps, and 1,100 wheel notches in (and, on one chart, out) about an off-centre pointer. The view
// must stay finite, the refused steps must draw the same picture again, no marker or circle may be
// drawn inside the plot area where no data point lies, and FitAll must restore the fitted view and
// picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chart/array_points.h"
#include "chart/chart.h"
#include "platform/window.h"
#include "taskcharts/task_charts.h"
#include "tasks/task_data.h"
#include "tests/support/quiet_tasks.h"
#include "tests/support/recording_chart_frame.h"

namespace velmora {
namespace {

constexpr int kClientWidth = 1280;
constexpr int kClientHeight = 800;
// Steps beyond those the view takes: the last ones must all be refused.
constexpr int kRefusedSteps = 50;

std::vector<std::string> Picture(const RecordingDC& dc) {
    std::vector<std::string> lines;
    for (const DcCall& c : dc.Calls()) {
        std::ostringstream s;
        s << static_cast<int>(c.op) << ' ' << c.from.x << ',' << c.from.y << ' ' << c.to.x << ','
          << c.to.y << ' ' << c.rc.left << ',' << c.rc.top << ',' << c.rc.right << ','
          << c.rc.bottom << ' ' << c.pen.colour << ' ' << c.text;
        lines.push_back(s.str());
    }
    return lines;
}

bool Inside(const Rect& rc, long double x, long double y) {
    return x >= rc.left && x <= rc.right && y >= rc.top && y <= rc.bottom;
}

struct Walk {
    const char* name;
    void (*step)(Chart&);
    int steps;
    bool deep;  // zoomed in: the data lie far outside the plot area
};

struct Case {
    int task;
    Walk walk;
};

// Names the case where test lists would otherwise show the bytes of its pointers.
void PrintTo(const Case& c, std::ostream* os) {
    *os << "task " << c.task << ", " << c.walk.name;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return "Task" + std::to_string(info.param.task) + "_" + info.param.walk.name;
}

class OverflowedZoom : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        chart_ = new Chart(GetParam().task);
        ASSERT_TRUE(ConfigureTaskChart(*chart_, GetParam().task, QuietTasks()));
        ASSERT_NE(chart_->Create("overflowed zoom", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                 kRectDefault, &frame_),
                  0);
        dc_ = frame_.Host().LastMemoryDC();
        ASSERT_NE(dc_, nullptr);
        Render([this] { chart_->FitAll(); });
        fittedPicture_ = Picture(*dc_);
        fitted_ = State();
    }

    void Render(const std::function<void()>& operation) {
        dc_->Clear();
        operation();
    }

    std::vector<double> State() const {
        return {chart_->kx, chart_->ky, chart_->zoomX, chart_->zoomY, chart_->offX, chart_->offY};
    }

    // Where a point truly lies for the chart's view, in long double, whose range does not
    // overflow: the double mapping's formula without its rounding and truncation.
    bool TrulyInside(double x, double y) const {
        const Chart& c = *chart_;
        const long double px =
            c.rcPlot.left + (static_cast<long double>(x) - c.xMin) * c.kx * c.zoomX + c.offX;
        const long double py =
            c.rcPlot.bottom - ((static_cast<long double>(y) - c.yMin) * c.ky * c.zoomY - c.offY);
        return Inside(c.rcPlot, px, py);
    }

    RecordingChartFrame frame_{kClientWidth, kClientHeight};
    Chart* chart_ = nullptr;  // owned by frame_ once created
    RecordingDC* dc_ = nullptr;
    std::vector<std::string> fittedPicture_;
    std::vector<double> fitted_;
};

TEST_P(OverflowedZoom, StaysFiniteDrawsNoStrayMarkersAndFitsBack) {
    const Walk& walk = GetParam().walk;
    for (int i = 0; i < walk.steps; ++i) {
        Render([&] { walk.step(*chart_); });
        const double sx = chart_->kx * chart_->zoomX, sy = chart_->ky * chart_->zoomY;
        ASSERT_TRUE(std::isnormal(sx) && std::isnormal(sy) && std::isfinite(chart_->offX) &&
                    std::isfinite(chart_->offY))
            << "step " << i + 1 << ": scales " << sx << ", " << sy << ", offsets " << chart_->offX
            << ", " << chart_->offY;
    }
    const std::vector<double> deepest = State();
    const std::vector<std::string> deepestPicture = Picture(*dc_);
    for (int i = 0; i < kRefusedSteps; ++i) {
        Render([&] { walk.step(*chart_); });
    }
    EXPECT_EQ(State(), deepest) << "a step beyond the deepest view changed it";
    EXPECT_EQ(Picture(*dc_), deepestPicture);

    if (walk.deep) {
        // No data point lies in the plot area this deep ...
        std::set<std::string> legends;
        for (int s = 0; s < chart_->nArrays; ++s) {
            const ChartArray& a = chart_->arrays[static_cast<std::size_t>(s)];
            if (a.legend != nullptr) {
                legends.insert(a.legend);
            }
            for (int j = a.first; j <= ReadableLast(a); ++j) {
                ASSERT_FALSE(TrulyInside(PointX(a, j), PointY(a, j)))
                    << "array " << s << " point " << j << " lies in the view: pick a deeper one";
            }
        }
        // ... so no circle may be drawn there but the legend's (followed by its legend text).
        const std::vector<DcCall>& calls = dc_->Calls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const DcCall& c = calls[i];
            if (c.op != DcOp::Ellipse) {
                continue;
            }
            const bool legend = i + 1 < calls.size() && calls[i + 1].op == DcOp::TextOut &&
                                legends.count(calls[i + 1].text) > 0;
            const long double cx = (static_cast<long double>(c.rc.left) + c.rc.right) / 2;
            const long double cy = (static_cast<long double>(c.rc.top) + c.rc.bottom) / 2;
            EXPECT_TRUE(legend || !Inside(chart_->rcPlot, cx, cy))
                << "a circle at (" << static_cast<double>(cx) << ", " << static_cast<double>(cy)
                << ") where no point is"
                << (i + 1 < calls.size() && calls[i + 1].op == DcOp::TextOut
                        ? ", labelled \"" + calls[i + 1].text + "\""
                        : std::string());
        }
    }

    Render([this] { chart_->FitAll(); });
    const std::vector<double> restored = State();
    EXPECT_EQ(std::memcmp(restored.data(), fitted_.data(), restored.size() * sizeof(double)), 0)
        << "FitAll does not restore the fitted view bit for bit";
    EXPECT_EQ(Picture(*dc_), fittedPicture_);
}

const Walk kZoomIn{"ZoomIn1020", [](Chart& c) { c.ZoomIn(); }, 1020, true};
const Walk kZoomInX{"ZoomInX1100", [](Chart& c) { c.ZoomInX(); }, 1100, true};
const Walk kZoomOut{"ZoomOut1100", [](Chart& c) { c.ZoomOut(); }, 1100, false};
// The wheel zooms about the pointer, here a third of the way into the plot.
Point OffCentre(const Chart& c) {
    return Point{c.rcPlot.left + c.rcPlot.Width() / 3, c.rcPlot.top + c.rcPlot.Height() / 3};
}
const Walk kWheelIn{"WheelIn1100", [](Chart& c) { c.OnMouseWheel(0, WHEEL_DELTA, OffCentre(c)); },
                    1100, true};
const Walk kWheelOut{"WheelOut1100",
                     [](Chart& c) { c.OnMouseWheel(0, -WHEEL_DELTA, OffCentre(c)); }, 1100, false};

INSTANTIATE_TEST_SUITE_P(AllTasks, OverflowedZoom,
                         testing::Values(Case{0, kZoomIn}, Case{0, kZoomInX}, Case{0, kZoomOut},
                                         Case{1, kZoomIn}, Case{1, kZoomInX}, Case{1, kZoomOut},
                                         Case{2, kZoomIn}, Case{2, kZoomInX}, Case{2, kZoomOut},
                                         Case{3, kZoomIn}, Case{3, kZoomInX}, Case{3, kZoomOut},
                                         Case{4, kZoomIn}, Case{4, kZoomInX}, Case{4, kZoomOut},
                                         Case{0, kWheelIn}, Case{1, kWheelIn}, Case{2, kWheelIn},
                                         Case{3, kWheelIn}, Case{4, kWheelIn}, Case{2, kWheelOut}),
                         CaseName);

}  // namespace
}  // namespace velmora
