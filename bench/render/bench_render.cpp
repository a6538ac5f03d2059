// The rendering of each task's chart (fitted, 1920 x 1080) on the Qt surface, beside a memset of
// the same image's pixels in the same run, and a curve of many points beside the plain loop that
// maps its points and writes one pixel each.
//
// What each measured step covers, from its start to its stop:
// - BM_Memset: one memset of the surface's 8 294 400 bytes.
// - BM_RenderCold: Chart::Render on a new surface (allocated and its pages written before the
//   step) in a process that has drawn no text and no circle yet (the shared text boxes and
//   circle stamps forgotten before the step): the first picture of a program's first chart; stops
//   when the picture is finished for the block copy to the screen (QtMemoryDC::Image).
// - BM_RenderFirst: the same on a new surface after the same chart was drawn on another one, so
//   that its text boxes and circle stamps exist: the first picture of a chart whose texts another
//   chart of the program has drawn already.
// - BM_Render: the same again on a surface that has drawn this picture before (a redraw).
// - BM_RenderPlain: a redraw with the fast paths off (every call to QPainter).
// - BM_TickPlans: the two tick plans one render computes.
// - BM_Curve/n: a redraw of a chart whose only array is a curve of n points across the surface,
//   with grid, labels and legend; BM_CurveFrame: the same chart with a curve of two points.
// - BM_MapAndPlot/n: the curve's points mapped as the chart maps them and one pixel written each.
//
// The summary tables are computed from whatever repetitions ran (the median over repetitions, or
// the median aggregate when only aggregates are reported); all benchmarks' repetitions are
// interleaved, so that a change of load on a shared machine touches peer and subject alike.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chart/axis_mapping.h"
#include "chart/chart.h"
#include "chart/tick_plan.h"
#include "platform/qt/ellipse_stamps.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_memory_dc.h"
#include "platform/qt/text_boxes.h"
#include "tasks/task_data.h"
#include "tools/render_host.h"
#include "tools/task_picture.h"

namespace {

using velmora::TaskData;
using velmora::TaskPicture;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kTasks = 5;
constexpr int kCurvePoints[] = {10000, 100000, 1000000};
constexpr double kMillion = 1e6;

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

// One picture as Draw makes it: rendered, then finished for the block copy to the screen.
void RenderOnce(TaskPicture& picture) {
    picture.Render();
    benchmark::DoNotOptimize(picture.Image().constBits());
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

// A first render on a new surface; `forgetText` also empties the process's text boxes.
void FirstRender(benchmark::State& state, bool forgetText) {
    const int task = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto picture = std::make_unique<TaskPicture>(Data(), task, kWidth, kHeight);
        if (forgetText) {
            velmora::TextBoxes::ForgetAll();
            velmora::EllipseStamps::Shared().Forget();
        } else {
            Picture(task).Render();
        }
        // The surface's pages are written before the step, as creating a surface does.
        picture->DC().SelectedBitmap()->Image().fill(0u);
        state.ResumeTiming();
        RenderOnce(*picture);
        state.PauseTiming();
        picture.reset();
        state.ResumeTiming();
    }
}

void BM_RenderCold(benchmark::State& state) {
    FirstRender(state, true);
}

void BM_RenderFirst(benchmark::State& state) {
    FirstRender(state, false);
}

void BM_Render(benchmark::State& state) {
    TaskPicture& picture = Picture(static_cast<int>(state.range(0)));
    picture.DC().Painter().SetFastPaths(true);
    RenderOnce(picture);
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
    const auto x = c.XMapping();
    const auto y = c.YMapping();
    for (auto _ : state) {
        benchmark::DoNotOptimize(velmora::PlanTicks(x.LabelAtNearEdge(), x.LabelAtFarEdge(),
                                                    x.PixelsPerLabel(),
                                                    velmora::TickSpacing::SampleLabel));
        benchmark::DoNotOptimize(velmora::PlanTicks(y.LabelAtNearEdge(), y.LabelAtFarEdge(),
                                                    y.PixelsPerLabel(),
                                                    velmora::TickSpacing::Fixed));
    }
}

// A chart of one curve of n points, y(x) over the whole surface as Task 0 shows its spline:
// a wave of a few periods, so that the curve runs up and down across every column.
class CurveChart {
public:
    explicit CurveChart(int n) : host_(kWidth, kHeight), bitmap_(kWidth, kHeight), chart_(0) {
        x_.resize(static_cast<std::size_t>(n));
        y_.resize(x_.size());
        for (int i = 0; i < n; ++i) {
            const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
            x_[static_cast<std::size_t>(i)] = 10.0 * t;
            y_[static_cast<std::size_t>(i)] = std::sin(20.0 * t) + 0.3 * std::sin(170.0 * t);
        }
        velmora::zoomFactor = 2.0;
        dc_.SelectBitmap(&bitmap_);
        chart_.SetMode(1, 1);
        chart_.SetAxes(1.0, 1.0, "x", "y(x)");
        chart_.AddArray(&x_, &y_, nullptr, 0xC80000, 1, "curve", 0, 0);
        chart_.AttachHost(&host_);
        chart_.FitAll();
    }
    ~CurveChart() {
        chart_.AttachHost(nullptr);
        dc_.SelectBitmap(nullptr);
    }
    CurveChart(const CurveChart&) = delete;
    CurveChart& operator=(const CurveChart&) = delete;

    void Render() {
        chart_.Render(&dc_);
        benchmark::DoNotOptimize(dc_.Image().constBits());
    }
    velmora::Chart& GetChart() { return chart_; }
    QImage& Image() { return bitmap_.Image(); }
    const std::vector<double>& X() const { return x_; }
    const std::vector<double>& Y() const { return y_; }

private:
    std::vector<double> x_;
    std::vector<double> y_;
    velmora::RenderHost host_;
    velmora::QtBitmap bitmap_;
    velmora::QtMemoryDC dc_;
    velmora::Chart chart_;
};

CurveChart& Curve(int n) {
    static std::map<int, std::unique_ptr<CurveChart>> curves;
    auto& c = curves[n];
    if (!c) {
        c = std::make_unique<CurveChart>(n);
    }
    return *c;
}

void BM_Curve(benchmark::State& state) {
    CurveChart& curve = Curve(static_cast<int>(state.range(0)));
    curve.Render();
    for (auto _ : state) {
        curve.Render();
    }
}

void BM_CurveFrame(benchmark::State& state) {
    CurveChart& curve = Curve(2);
    curve.Render();
    for (auto _ : state) {
        curve.Render();
    }
}

// The floor of drawing a curve: each point mapped as the chart maps it (MapPoints, in blocks as
// the chart maps them), one pixel written.
void BM_MapAndPlot(benchmark::State& state) {
    constexpr std::size_t kBlock = 1024;
    CurveChart& curve = Curve(static_cast<int>(state.range(0)));
    velmora::Chart& c = curve.GetChart();
    const auto mx = c.XMapping();
    const auto my = c.YMapping();
    QImage& img = curve.Image();
    uchar* bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    const std::vector<double>& xs = curve.X();
    const std::vector<double>& ys = curve.Y();
    std::vector<velmora::Point> points(kBlock);
    for (auto _ : state) {
        for (std::size_t from = 0; from < xs.size(); from += kBlock) {
            const std::size_t n = std::min(kBlock, xs.size() - from);
            velmora::MapPoints(mx, my, xs.data() + from, ys.data() + from, points.data(), n);
            for (std::size_t k = 0; k < n; ++k) {
                const int px = std::clamp(points[k].x, 0, kWidth - 1);
                const int py = std::clamp(points[k].y, 0, kHeight - 1);
                reinterpret_cast<QRgb*>(bits + py * stride)[px] = 0xFFC80000u;
            }
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_Memset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderCold)->DenseRange(0, kTasks - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFirst)->DenseRange(0, kTasks - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render)->DenseRange(0, kTasks - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPlain)->DenseRange(0, kTasks - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickPlans)->DenseRange(0, kTasks - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CurveFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Curve)
    ->Arg(kCurvePoints[0])
    ->Arg(kCurvePoints[1])
    ->Arg(kCurvePoints[2])
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapAndPlot)
    ->Arg(kCurvePoints[0])
    ->Arg(kCurvePoints[1])
    ->Arg(kCurvePoints[2])
    ->Unit(benchmark::kMillisecond);

// Keeps, per benchmark, the real time of every repetition (ns), or the median aggregate when
// only aggregates are reported.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const double ns = run.GetAdjustedRealTime() *
                              benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                              benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = Key(run);
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times_[name].push_back(ns);
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                aggregateMedians_[name] = ns;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Median in ms; negative when the benchmark did not run.
    double Median(const std::string& name) const {
        const auto it = times_.find(name);
        if (it != times_.end() && !it->second.empty()) {
            std::vector<double> v = it->second;
            std::sort(v.begin(), v.end());
            const std::size_t n = v.size();
            return (n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0) / kMillion;
        }
        const auto agg = aggregateMedians_.find(name);
        return agg != aggregateMedians_.end() ? agg->second / kMillion : -1.0;
    }
    // Smallest and largest repetition in ms, when the repetitions were reported.
    bool Range(const std::string& name, double* lo, double* hi) const {
        const auto it = times_.find(name);
        if (it == times_.end() || it->second.size() < 2) {
            return false;
        }
        const auto [mn, mx] = std::minmax_element(it->second.begin(), it->second.end());
        *lo = *mn / kMillion;
        *hi = *mx / kMillion;
        return true;
    }
    std::size_t Repetitions(const std::string& name) const {
        const auto it = times_.find(name);
        return it != times_.end() ? it->second.size() : 0;
    }

private:
    static std::string Key(const Run& run) {
        const auto& name = run.run_name;
        return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
    }

    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> aggregateMedians_;
};

// "name/arg", the key of a benchmark with one argument.
std::string Key(const char* name, int arg) {
    char text[64];
    std::snprintf(text, sizeof text, "%s/%d", name, arg);
    return text;
}

std::string Spread(const Collector& c, const std::string& name, double scale) {
    double lo = 0.0;
    double hi = 0.0;
    if (!c.Range(name, &lo, &hi)) {
        return "";
    }
    char text[64];
    std::snprintf(text, sizeof text, " (%.3g-%.3g)", lo * scale, hi * scale);
    return text;
}

// A median times `scale`, or "-" for a benchmark that did not run.
std::string Cell(double median, double scale, int width, int decimals) {
    char text[32];
    if (median < 0.0) {
        std::snprintf(text, sizeof text, "%-*s", width, "-");
    } else {
        std::snprintf(text, sizeof text, "%-*.*f", width, decimals, median * scale);
    }
    return text;
}

void PrintRenderTable(const Collector& c, double memset) {
    const std::size_t reps = c.Repetitions("BM_Memset");
    std::printf("\nMedians, %d x %d RGB32, %s; memset of the same image %.3f ms%s\n", kWidth,
                kHeight,
                reps > 1    ? (std::to_string(reps) + " repetitions (range)").c_str()
                : reps == 1 ? "1 repetition"
                            : "median aggregates",
                memset, Spread(c, "BM_Memset", 1.0).c_str());
    std::printf(
        "Each step from Chart::Render to the picture finished for the block copy.\n"
        "cold: new surface, no text or circle drawn yet in the process; first: new "
        "surface,\nits texts drawn before by the same chart elsewhere; redraw: the same "
        "surface again.\n");
    std::printf("Ratios to that memset; goals: a first render <= 4, a redraw <= 3.\n");
    std::printf("%-5s %-10s %-7s %-10s %-7s %-10s %-7s %-10s %-7s %-9s\n", "task", "cold ms",
                "/mem", "first ms", "/mem", "redraw ms", "/mem", "plain ms", "/mem", "ticks us");
    const auto at = [&](const char* name, int task) { return c.Median(Key(name, task)); };
    for (int task = 0; task < kTasks; ++task) {
        const double cold = at("BM_RenderCold", task);
        const double first = at("BM_RenderFirst", task);
        const double warm = at("BM_Render", task);
        const double plain = at("BM_RenderPlain", task);
        const double ticks = at("BM_TickPlans", task);
        std::printf("%-5d %s %s %s %s %s %s %s %s %s\n", task, Cell(cold, 1.0, 10, 3).c_str(),
                    Cell(cold, 1.0 / memset, 7, 2).c_str(), Cell(first, 1.0, 10, 3).c_str(),
                    Cell(first, 1.0 / memset, 7, 2).c_str(), Cell(warm, 1.0, 10, 3).c_str(),
                    Cell(warm, 1.0 / memset, 7, 2).c_str(), Cell(plain, 1.0, 10, 3).c_str(),
                    Cell(plain, 1.0 / memset, 7, 2).c_str(), Cell(ticks, 1000.0, 9, 2).c_str());
        if (c.Repetitions(Key("BM_Render", task)) > 1) {
            std::printf("      ranges, ms: cold%s first%s redraw%s\n",
                        Spread(c, Key("BM_RenderCold", task), 1.0).c_str(),
                        Spread(c, Key("BM_RenderFirst", task), 1.0).c_str(),
                        Spread(c, Key("BM_Render", task), 1.0).c_str());
        }
    }
}

void PrintCurveTable(const Collector& c) {
    const double frame = c.Median("BM_CurveFrame");
    if (frame < 0.0) {
        return;
    }
    std::printf(
        "\nA curve of n points, redrawn with its frame (grid, labels, legend: %.3f ms),\n"
        "from Chart::Render to the finished picture; map+plot: the points mapped as the "
        "chart maps them\nand one pixel written each.\n",
        frame);
    std::printf("Goal: at most 5 ns per point at n = 10^6.\n");
    std::printf("%-9s %-10s %-12s %-14s %-16s %-8s\n", "n", "render ms", "ns/point",
                "less frame ns", "map+plot ns/pt", "ratio");
    for (const int n : kCurvePoints) {
        const double render = c.Median(Key("BM_Curve", n));
        const double plot = c.Median(Key("BM_MapAndPlot", n));
        if (render < 0.0) {
            continue;
        }
        const double perPoint = render * kMillion / n;
        const double curveOnly = (render - frame) * kMillion / n;
        const double floor = plot * kMillion / n;
        std::printf("%-9d %-10.3f %-12.2f %-14.2f %-16.2f %-8.2f\n", n, render, perPoint, curveOnly,
                    floor, plot > 0.0 ? render / plot : 0.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // Repetitions of all benchmarks interleaved, so that a change of load on a shared machine
    // touches the memset and the renderings alike; a later flag on the command line wins.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int benchArgc = static_cast<int>(args.size());
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data())) {
        return 1;
    }
    Collector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double memset = reporter.Median("BM_Memset");
    if (memset > 0.0) {
        PrintRenderTable(reporter, memset);
    }
    PrintCurveTable(reporter);
    return 0;
}
