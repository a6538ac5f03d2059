// The rendering of each task's chart (fitted, 1920 x 1080) on the Qt surface, beside a memset of
// the same image's pixels in the same run: the picture should cost at most ten full-surface
// writes. Also shown: the same rendering call by call without the fast paths, and the cost of the
// two tick plans a rendering computes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chart/axis_mapping.h"
#include "chart/tick_plan.h"
#include "tasks/task_data.h"
#include "tools/task_picture.h"

namespace {

using velmora::TaskData;
using velmora::TaskPicture;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

const TaskData& Data() {
    static const TaskData data = [] {
        TaskData d;
        d.Compute();
        return d;
    }();
    return data;
}

TaskPicture& Picture(int task) {
    static std::map<int, std::unique_ptr<TaskPicture>> pictures;
    auto& p = pictures[task];
    if (!p) {
        p = std::make_unique<TaskPicture>(Data(), task, kWidth, kHeight);
    }
    return *p;
}

void BM_Memset(benchmark::State& state) {
    TaskPicture& picture = Picture(1);
    picture.Render();
    QImage& img = picture.DC().SelectedBitmap()->Image();
    for (auto _ : state) {
        std::memset(img.bits(), static_cast<int>(state.iterations() & 0xFF),
                    static_cast<std::size_t>(img.sizeInBytes()));
        benchmark::ClobberMemory();
    }
}

// One picture as Draw makes it: rendered, then finished for the block copy to the screen.
void RenderOnce(TaskPicture& picture) {
    picture.Render();
    benchmark::DoNotOptimize(picture.Image().constBits());
}

void BM_Render(benchmark::State& state) {
    TaskPicture& picture = Picture(static_cast<int>(state.range(0)));
    picture.DC().Painter().SetFastPaths(true);
    for (auto _ : state) {
        RenderOnce(picture);
    }
}

void BM_RenderPlain(benchmark::State& state) {
    TaskPicture& picture = Picture(static_cast<int>(state.range(0)));
    picture.DC().Painter().SetFastPaths(false);
    for (auto _ : state) {
        RenderOnce(picture);
    }
    picture.DC().Painter().SetFastPaths(true);
}

void BM_TickPlans(benchmark::State& state) {
    velmora::Chart& c = Picture(static_cast<int>(state.range(0))).GetChart();
    const auto x =
        velmora::AxisMapping::Horizontal(c.rcPlot, c.xMin, c.kx * c.zoomX, c.offX, c.xUnit);
    const auto y =
        velmora::AxisMapping::Vertical(c.rcPlot, c.yMin, c.ky * c.zoomY, c.offY, c.yUnit);
    for (auto _ : state) {
        benchmark::DoNotOptimize(velmora::PlanTicks(x.LabelAtNearEdge(), x.LabelAtFarEdge(),
                                                    x.PixelsPerLabel(),
                                                    velmora::TickSpacing::SampleLabel));
        benchmark::DoNotOptimize(velmora::PlanTicks(y.LabelAtNearEdge(), y.LabelAtFarEdge(),
                                                    y.PixelsPerLabel(),
                                                    velmora::TickSpacing::Fixed));
    }
}

constexpr int kRepetitions = 9;

BENCHMARK(BM_Memset)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->MinTime(0.05);
BENCHMARK(BM_Render)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->MinTime(0.05);
BENCHMARK(BM_RenderPlain)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->MinTime(0.05);
BENCHMARK(BM_TickPlans)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->MinTime(0.02);

// Keeps the medians, in milliseconds, for the summary.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                const double ns = run.GetAdjustedRealTime() *
                                  benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                  benchmark::GetTimeUnitMultiplier(run.time_unit);
                const auto& name = run.run_name;
                medians[name.args.empty() ? name.function_name
                                          : name.function_name + "/" + name.args] = ns / 1e6;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // Repetitions of all benchmarks interleaved, so that a change of load on a shared machine
    // touches the memset and the renderings alike and the ratios survive it.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int benchArgc = static_cast<int>(args.size());
    benchmark::Initialize(&benchArgc, args.data());
    MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto memset = reporter.medians.find("BM_Memset");
    if (memset == reporter.medians.end()) {
        return 0;
    }
    std::printf("\nMedians, %d x %d RGB32; memset of the same image %.3f ms\n", kWidth, kHeight,
                memset->second);
    std::printf("%-6s %12s %10s %12s %10s %12s\n", "task", "render ms", "/memset", "plain ms",
                "/memset", "ticks us");
    const auto median = [&](const char* name, int task) {
        char key[64];
        std::snprintf(key, sizeof key, "%s/%d", name, task);
        return reporter.medians[key];
    };
    for (int task = 0; task < 5; ++task) {
        const double render = median("BM_Render", task);
        const double plain = median("BM_RenderPlain", task);
        const double ticks = median("BM_TickPlans", task);
        std::printf("%-6d %12.3f %10.2f %12.3f %10.2f %12.2f\n", task, render,
                    render / memset->second, plain, plain / memset->second, ticks * 1000.0);
    }
    return 0;
}
