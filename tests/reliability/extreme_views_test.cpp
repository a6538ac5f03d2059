// Extreme views of every task's chart: from the fitted view, 60 zoom-in steps, then 120 zoom-out
// steps (down to 2^-60), with pans of +-10^6 pixels at the fitted view and at both extremes, in
// both zoom modes. Every render must stay bounded (a tick walk over billions of indices would show
// as millions of recorded calls), draw only legends, captions and finite printf numbers, keep the x
// labels inside the plot area, and FitAll must then restore the fitted view, and the fitted
// picture, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "taskcharts/task_charts.h"
#include "tasks/task_data.h"
#include "tests/reliability/extreme_view_walk.h"
#include "tests/support/printf_number.h"
#include "tests/support/quiet_tasks.h"
#include "tests/support/recording_chart_frame.h"

namespace velmora {
namespace {

constexpr int kClientWidth = 1280;
constexpr int kClientHeight = 800;
// A chart frame of the tasks draws a few thousand calls; a tick walk gone wild draws millions.
constexpr std::size_t kMaxCallsPerRender = 100000;

std::string Full(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// The view state that FitAll sets, compared bit for bit.
struct View {
    double kx, ky, zoomX, zoomY, offX, offY;
    Rect rcPlot;

    static View Of(const Chart& c) {
        return {c.kx, c.ky, c.zoomX, c.zoomY, c.offX, c.offY, c.rcPlot};
    }
    std::string Describe() const {
        std::ostringstream s;
        s << "kx=" << Full(kx) << " ky=" << Full(ky) << " zoomX=" << Full(zoomX)
          << " zoomY=" << Full(zoomY) << " offX=" << Full(offX) << " offY=" << Full(offY)
          << " rcPlot=(" << rcPlot.left << ", " << rcPlot.top << ", " << rcPlot.right << ", "
          << rcPlot.bottom << ")";
        return s.str();
    }
    bool SameBits(const View& o) const {
        const double a[] = {kx, ky, zoomX, zoomY, offX, offY};
        const double b[] = {o.kx, o.ky, o.zoomX, o.zoomY, o.offX, o.offY};
        return std::memcmp(a, b, sizeof a) == 0 && rcPlot == o.rcPlot;
    }
};

// One line per recorded call, enough to tell two pictures apart.
std::vector<std::string> Picture(const RecordingDC& dc) {
    std::vector<std::string> lines;
    for (const DcCall& c : dc.Calls()) {
        std::ostringstream s;
        s << static_cast<int>(c.op) << ' ' << c.from.x << ',' << c.from.y << ' ' << c.to.x << ','
          << c.to.y << ' ' << c.rc.left << ',' << c.rc.top << ',' << c.rc.right << ','
          << c.rc.bottom << ' ' << c.pen.width << '/' << c.pen.colour << ' '
          << static_cast<int>(c.align) << ' ' << c.text;
        lines.push_back(s.str());
    }
    return lines;
}

struct Case {
    int task;
    int bZoomXY;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return "Task" + std::to_string(info.param.task) + (info.param.bZoomXY ? "_BothAxes" : "_XOnly");
}

class ExtremeViews : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        chart_ = new Chart(GetParam().task);
        ASSERT_TRUE(ConfigureTaskChart(*chart_, GetParam().task, QuietTasks()));
        chart_->SetMode(GetParam().bZoomXY, chart_->bFreeAspect);
        ASSERT_NE(chart_->Create("extreme views", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                 kRectDefault, &frame_),
                  0);
        dc_ = frame_.Host().LastMemoryDC();
        ASSERT_NE(dc_, nullptr);
        for (int i = 0; i < chart_->nArrays; ++i) {
            if (chart_->arrays[static_cast<std::size_t>(i)].legend) {
                known_.insert(chart_->arrays[static_cast<std::size_t>(i)].legend);
            }
        }
        known_.insert(chart_->xName);
        known_.insert(chart_->yName);

        Step("fit", [this] { chart_->FitAll(); });
        fitted_ = View::Of(*chart_);
        fittedPicture_ = Picture(*dc_);
        // The fitted view labels both axes, so the label checks below have something to check.
        std::size_t xLabels = 0;
        for (const DcCall& c : dc_->CallsOf(DcOp::TextOut)) {
            xLabels += c.align == TextAlign::Center ? 1 : 0;
        }
        ASSERT_GE(xLabels, 3u) << "fitted view at " << fitted_.Describe();
    }

    // Runs one view operation that ends in a render and checks that render.
    void Step(const std::string& what, const std::function<void()>& operation) {
        dc_->Clear();
        frame_.Host().ScreenDC().Clear();
        operation();
        const std::vector<DcCall>& calls = dc_->Calls();
        const std::string where = what + " at " + View::Of(*chart_).Describe();
        ASSERT_GT(dc_->CountOf(DcOp::FillRect), 0u) << "no render after " << where;
        ASSERT_LT(calls.size(), kMaxCallsPerRender) << "unbounded render after " << where;
        const Rect& rc = chart_->rcPlot;
        for (const DcCall& c : calls) {
            if (c.op != DcOp::TextOut || known_.count(c.text) > 0) {
                continue;
            }
            ASSERT_TRUE(IsFinitePrintfNumber(c.text)) << "label \"" << c.text << "\" at (" << c.to.x
                                                      << ", " << c.to.y << ") after " << where;
            // Centred texts are the x labels; the walk shows only ticks inside the plot area.
            if (c.align == TextAlign::Center) {
                ASSERT_TRUE(c.to.x >= rc.left && c.to.x <= rc.right)
                    << "x label \"" << c.text << "\" at x = " << c.to.x << " outside [" << rc.left
                    << ", " << rc.right << "] after " << where;
            }
        }
    }

    RecordingChartFrame frame_{kClientWidth, kClientHeight};
    Chart* chart_ = nullptr;  // owned by frame_ once created
    RecordingDC* dc_ = nullptr;
    std::set<std::string> known_;
    View fitted_{};
    std::vector<std::string> fittedPicture_;
};

TEST_P(ExtremeViews, StayBoundedAndFitAllRestoresTheFittedView) {
    ExtremeViewWalk(*chart_, {kClientWidth / 2, kClientHeight / 2})
        .Run(
            [this](const std::string& what, const std::function<void()>& run) { Step(what, run); });
    ASSERT_FALSE(HasFatalFailure());

    Step("fit all", [this] { chart_->FitAll(); });
    const View restored = View::Of(*chart_);
    EXPECT_TRUE(restored.SameBits(fitted_))
        << "expected " << fitted_.Describe() << "\nactual   " << restored.Describe();
    EXPECT_EQ(Picture(*dc_), fittedPicture_) << "FitAll draws another picture than the fit";
}

INSTANTIATE_TEST_SUITE_P(AllTasks, ExtremeViews,
                         testing::Values(Case{0, 1}, Case{0, 0}, Case{1, 1}, Case{1, 0}, Case{2, 1},
                                         Case{2, 0}, Case{3, 1}, Case{3, 0}, Case{4, 1},
                                         Case{4, 0}),
                         CaseName);

}  // namespace
}  // namespace velmora
