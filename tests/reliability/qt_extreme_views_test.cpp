// The walk through extreme views of every task's chart, drawn by the real Qt surface in a window
// larger than the screen (1280 x 800 on a 1024 x 768 screen, so that the plot area reaches beyond
// the picture): coordinates far outside the int range of any pixel buffer reach the drawing code at
// every step, and under the sanitizers any write or read outside the image fails the run. A render
// that hangs on huge coordinates fails by the test's time limit. FitAll must then draw the fitted
// picture again, pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "chart/chart.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_memory_dc.h"
#include "taskcharts/task_charts.h"
#include "tasks/task_data.h"
#include "tests/reliability/extreme_view_walk.h"
#include "tests/support/quiet_tasks.h"
#include "tests/support/recording_chart_frame.h"

namespace velmora {
namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kClientWidth = 1280;
constexpr int kClientHeight = 800;

// Hands out the Qt memory device context and bitmap the program's windows get.
class QtSurfaceHost : public RecordingWindowHost {
public:
    std::unique_ptr<MemoryDC> CreateCompatibleDC() override {
        auto dc = std::make_unique<QtMemoryDC>();
        surface_ = dc.get();
        return dc;
    }
    std::unique_ptr<Bitmap> CreateBitmapIndirect(const BitmapInfo& bm) override {
        return QtBitmap::FromInfo(bm);
    }
    QtMemoryDC* Surface() const { return surface_; }

private:
    QtMemoryDC* surface_ = nullptr;
};

struct Case {
    int task;
    int bZoomXY;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return "Task" + std::to_string(info.param.task) + (info.param.bZoomXY ? "_BothAxes" : "_XOnly");
}

class QtExtremeViews : public testing::TestWithParam<Case> {};

TEST_P(QtExtremeViews, DrawInsideThePictureAndFitAllRestoresIt) {
    auto owned = std::make_unique<QtSurfaceHost>();
    QtSurfaceHost* host = owned.get();
    host->SetScreenMetrics({kScreenWidth, kScreenHeight, 1, 32});
    RecordingChartFrame frame(std::move(owned), kClientWidth, kClientHeight);

    auto* chart = new Chart(GetParam().task);
    ASSERT_TRUE(ConfigureTaskChart(*chart, GetParam().task, QuietTasks()));
    chart->SetMode(GetParam().bZoomXY, chart->bFreeAspect);
    ASSERT_NE(chart->Create("extreme views", WS_CHILD | WS_VISIBLE, kRectDefault, &frame), 0);
    chart->FitAll();
    ASSERT_NE(host->Surface(), nullptr);
    const QImage fitted = host->Surface()->Image().copy();
    ASSERT_EQ(fitted.size(), QSize(kScreenWidth, kScreenHeight));

    int renders = 0;
    ExtremeViewWalk(*chart, {kClientWidth / 2, kClientHeight / 2})
        .Run([&](const std::string& what, const std::function<void()>& run) {
            SCOPED_TRACE(what);
            run();
            ++renders;
            // The client-area screen of the recording host keeps every copy; only the picture
            // matters here.
            host->ScreenDC().Clear();
            ASSERT_EQ(host->Surface()->Image().size(), QSize(kScreenWidth, kScreenHeight));
        });
    ASSERT_FALSE(HasFatalFailure());
    // hand: 3 x 12 pans, 60 zoom-in and 120 zoom-out steps.
    EXPECT_EQ(renders, 3 * 12 + 60 + 120);

    chart->FitAll();
    EXPECT_TRUE(host->Surface()->Image() == fitted) << "FitAll draws another picture than the fit";
}

INSTANTIATE_TEST_SUITE_P(AllTasks, QtExtremeViews,
                         testing::Values(Case{0, 1}, Case{0, 0}, Case{1, 1}, Case{1, 0}, Case{2, 1},
                                         Case{2, 0}, Case{3, 1}, Case{3, 0}, Case{4, 1},
                                         Case{4, 0}),
                         CaseName);

}  // namespace
}  // namespace velmora
