// The rendering of each task's chart (fitted, 1920 x 1080) on the Qt surface, in absolute time and
// beside a floor that holds still: a memset of the same surface with non-temporal stores, which
// cannot stay in the caches; and a curve of many points beside the plain loop that maps its
// points and writes one pixel each.
//
// What each measured step covers, from its start to its stop:
// - BM_MemsetStream: the surface's 8 294 400 bytes written with non-temporal stores (the floor).
//   BM_MemsetCached: a plain memset of the same bytes, which stay in the last-level cache; shown
//   beside it only, since it moves with whatever else the machine's cache holds.
// - BM_RenderVeryFirst: Chart::Render on a fresh surface as the program makes one (a new screen-
//   sized QtBitmap, its pages never touched, so the render takes their page faults) in a process
//   that has drawn no text and no circle yet (the shared text boxes and circle stamps forgotten
//   before the step): the first picture of a program's first chart; stops when the picture is
//   finished for the block copy to the screen (QtMemoryDC::Image).
// - BM_RenderFirst: the same on a fresh surface after the same chart was drawn on another one, so
//   that its text boxes and circle stamps exist: a chart whose texts another has drawn already.
// - BM_RenderFirstTouched: as BM_RenderFirst with the surface's pages written before the step,
//   so that the page faults' share of a first render shows.
// - BM_Render: the same again on a surface that has drawn this picture before (a redraw).
// - BM_RenderPlain: a redraw with the fast paths off (every call to QPainter).
// - BM_TickPlans: the two tick plans one render computes.
// - BM_Curve/points:N: a redraw of a chart whose only array is a curve of N points across the
//   surface, with grid, labels and legend; BM_CurveFrame: the same chart with a curve of two.
// - BM_MapAndPlot/points:N: the curve's points mapped as the chart maps them, one pixel each.
// The process's own first render (text shaped and circles stamped for the first time, fresh
// surface; the font database set up before) is timed once before the benchmarks, on its own.
//
// Defaults, where the flag is not given: 11 repetitions of at least 0.1 s each, all benchmarks'
// repetitions interleaved at random, so that a change of load touches floor and renders alike.
// The summary tables take whatever ran: the median over the repetitions (or the median aggregate
// when only aggregates are reported), the range and the coefficient of variation beside it.
#include <benchmark/benchmark.h>
#include <emmintrin.h>
#include <malloc.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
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
#include "run_collector.h"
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
constexpr int kDefaultRepetitions = 11;
constexpr const char* kDefaultMinTime = "0.1";
// Surfaces above this are mapped afresh by malloc every time, as the program's first ones are
// (its threshold otherwise follows the blocks freed, and a new surface would reuse touched pages).
constexpr int kFreshBlocksFrom = 1 << 20;
// A spread above this is flagged next to its figure.
constexpr double kSpreadGoal = 0.10;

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

// A surface as the program's chart window makes one: a screen-sized bitmap selected into a memory
// device context, its pixels never written.
struct FreshSurface {
    FreshSurface() : bitmap(kWidth, kHeight) { dc.SelectBitmap(&bitmap); }
    ~FreshSurface() { dc.SelectBitmap(nullptr); }
    FreshSurface(const FreshSurface&) = delete;
    FreshSurface& operator=(const FreshSurface&) = delete;

    velmora::QtBitmap bitmap;
    velmora::QtMemoryDC dc;
};

// One picture as Draw makes it: rendered, then finished for the block copy to the screen.
void RenderInto(velmora::Chart& chart, velmora::QtMemoryDC& dc) {
    chart.Render(&dc);
    benchmark::DoNotOptimize(dc.Image().constBits());
}

void ForgetTexts() {
    velmora::TextBoxes::ForgetAll();
    velmora::EllipseStamps::Shared().Forget();
}

QImage& MemsetTarget() {
    static QImage image(kWidth, kHeight, QImage::Format_RGB32);
    return image;
}

void BM_MemsetStream(benchmark::State& state) {
    QImage& img = MemsetTarget();
    auto* bits = reinterpret_cast<__m128i*>(img.bits());
    // QImage rows are 16-byte aligned at this width; the whole image is 16-byte blocks.
    const auto blocks = static_cast<std::size_t>(img.sizeInBytes()) / sizeof(__m128i);
    for (auto _ : state) {
        const __m128i v = _mm_set1_epi8(static_cast<char>(state.iterations() & 0xFF));
        for (std::size_t k = 0; k < blocks; ++k) {
            _mm_stream_si128(bits + k, v);
        }
        _mm_sfence();
        benchmark::ClobberMemory();
    }
}

void BM_MemsetCached(benchmark::State& state) {
    QImage& img = MemsetTarget();
    for (auto _ : state) {
        std::memset(img.bits(), static_cast<int>(state.iterations() & 0xFF),
                    static_cast<std::size_t>(img.sizeInBytes()));
        benchmark::ClobberMemory();
    }
}

enum class First { VeryFirst, TextsKnown, PagesTouched };

// A first render on a fresh surface; the surface's making and freeing are outside the step.
void FirstRender(benchmark::State& state, First kind) {
    const int task = static_cast<int>(state.range(0));
    velmora::Chart& chart = Picture(task).GetChart();
    for (auto _ : state) {
        state.PauseTiming();
        auto surface = std::make_unique<FreshSurface>();
        if (kind == First::VeryFirst) {
            ForgetTexts();
        } else {
            Picture(task).Render();
        }
        if (kind == First::PagesTouched) {
            surface->bitmap.Image().fill(0u);
        }
        state.ResumeTiming();
        RenderInto(chart, surface->dc);
        state.PauseTiming();
        surface.reset();
        state.ResumeTiming();
    }
}

void BM_RenderVeryFirst(benchmark::State& state) {
    FirstRender(state, First::VeryFirst);
}

void BM_RenderFirst(benchmark::State& state) {
    FirstRender(state, First::TextsKnown);
}

void BM_RenderFirstTouched(benchmark::State& state) {
    FirstRender(state, First::PagesTouched);
}

void BM_Render(benchmark::State& state) {
    TaskPicture& picture = Picture(static_cast<int>(state.range(0)));
    picture.DC().Painter().SetFastPaths(true);
    picture.Render();
    for (auto _ : state) {
        RenderInto(picture.GetChart(), picture.DC());
    }
}

void BM_RenderPlain(benchmark::State& state) {
    TaskPicture& picture = Picture(static_cast<int>(state.range(0)));
    picture.DC().Painter().SetFastPaths(false);
    for (auto _ : state) {
        RenderInto(picture.GetChart(), picture.DC());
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

    void Render() { RenderInto(chart_, dc_); }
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

void BM_Curve(benchmark::State& state, int n) {
    CurveChart& curve = Curve(n);
    curve.Render();
    for (auto _ : state) {
        curve.Render();
    }
}

void BM_CurveFrame(benchmark::State& state) {
    BM_Curve(state, 2);
}

// The floor of drawing a curve: each point mapped as the chart maps it (MapPoints, in blocks as
// the chart maps them), one pixel written.
void BM_MapAndPlot(benchmark::State& state, int n) {
    constexpr std::size_t kBlock = 1024;
    CurveChart& curve = Curve(n);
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
            const std::size_t count = std::min(kBlock, xs.size() - from);
            velmora::MapPoints(mx, my, xs.data() + from, ys.data() + from, points.data(), count);
            for (std::size_t k = 0; k < count; ++k) {
                const int px = std::clamp(points[k].x, 0, kWidth - 1);
                const int py = std::clamp(points[k].y, 0, kHeight - 1);
                reinterpret_cast<QRgb*>(bits + py * stride)[px] = 0xFFC80000u;
            }
        }
        benchmark::ClobberMemory();
    }
}

// "1e4": the curve's size in its benchmark name, so that no size's name holds another's.
std::string PointsName(int n) {
    return "points:1e" + std::to_string(static_cast<int>(std::lround(std::log10(n))));
}

void RegisterAll() {
    const auto ms = [](benchmark::internal::Benchmark* b) {
        return b->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    ms(benchmark::RegisterBenchmark("BM_MemsetStream", BM_MemsetStream));
    ms(benchmark::RegisterBenchmark("BM_MemsetCached", BM_MemsetCached));
    using Fn = void (*)(benchmark::State&);
    const std::pair<const char*, Fn> renders[] = {{"BM_RenderVeryFirst", BM_RenderVeryFirst},
                                                  {"BM_RenderFirst", BM_RenderFirst},
                                                  {"BM_RenderFirstTouched", BM_RenderFirstTouched},
                                                  {"BM_Render", BM_Render},
                                                  {"BM_RenderPlain", BM_RenderPlain}};
    for (const auto& [name, fn] : renders) {
        ms(benchmark::RegisterBenchmark(name, fn))->DenseRange(0, kTasks - 1);
    }
    benchmark::RegisterBenchmark("BM_TickPlans", BM_TickPlans)
        ->DenseRange(0, kTasks - 1)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    ms(benchmark::RegisterBenchmark("BM_CurveFrame", BM_CurveFrame));
    for (const int n : kCurvePoints) {
        ms(benchmark::RegisterBenchmark(("BM_Curve/" + PointsName(n)).c_str(),
                                        [n](benchmark::State& s) { BM_Curve(s, n); }));
    }
    for (const int n : kCurvePoints) {
        ms(benchmark::RegisterBenchmark(("BM_MapAndPlot/" + PointsName(n)).c_str(),
                                        [n](benchmark::State& s) { BM_MapAndPlot(s, n); }));
    }
}

// The process's own first picture: text shaped for the first time, a fresh surface.
double ProcessFirstRender() {
    velmora::Chart& chart = Picture(1).GetChart();
    FreshSurface surface;
    const auto start = std::chrono::steady_clock::now();
    RenderInto(chart, surface.dc);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

std::string Key(const char* name, int arg) {
    return std::string(name) + "/" + std::to_string(arg);
}

// "12.345 (11.9-13.1, cv 3.2 %)", a figure in ms with its spread, "!" where the cv is over 10 %.
std::string Figure(const velmora::bench::RunCollector& c, const std::string& name) {
    const double median = c.Median(name);
    if (median < 0) {
        return "-";
    }
    char text[96];
    double low = 0;
    double high = 0;
    const double cv = c.Cv(name);
    char cvText[32] = "";
    if (cv >= 0) {
        std::snprintf(cvText, sizeof cvText, ", cv %.1f %%%s", cv * 100,
                      cv > kSpreadGoal ? "!" : "");
    }
    if (c.Range(name, &low, &high)) {
        std::snprintf(text, sizeof text, "%.3f (%.3f-%.3f%s)", median * 1e3, low * 1e3, high * 1e3,
                      cvText);
    } else {
        std::snprintf(text, sizeof text, "%.3f%s", median * 1e3, cvText);
    }
    return text;
}

std::string Ratio(double value, double floor, double goal) {
    if (value < 0 || floor <= 0) {
        return "-";
    }
    char text[48];
    const double r = value / floor;
    if (goal > 0) {
        std::snprintf(text, sizeof text, "%.2f (goal <= %g: %s)", r, goal,
                      r <= goal ? "met" : "MISSED");
    } else {
        std::snprintf(text, sizeof text, "%.2f", r);
    }
    return text;
}

void PrintRenderTable(const velmora::bench::RunCollector& c, double processFirst) {
    std::FILE* out = c.Tables();
    const double floor = c.Median("BM_MemsetStream");
    std::fprintf(out,
                 "\n%d x %d RGB32 surface. Floor: the surface written with non-temporal stores, "
                 "%s ms; a plain memset of it (stays in the cache) %s ms.\n"
                 "Each render from Chart::Render to the picture finished for the block copy; ms as "
                 "median (min-max, cv) over the repetitions, then in floors.\n"
                 "very first: fresh surface (page faults in the step), no text or circle drawn "
                 "before; first: fresh surface, texts drawn before by the same chart elsewhere; "
                 "first, pages touched: the same without the faults; redraw: the same surface "
                 "again.\n",
                 kWidth, kHeight, Figure(c, "BM_MemsetStream").c_str(),
                 Figure(c, "BM_MemsetCached").c_str());
    std::fprintf(out,
                 "| task | very first ms | in floors | first ms | in floors | first, pages "
                 "touched ms | in floors | redraw ms | in floors | plain redraw ms | ticks us "
                 "|\n|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (int task = 0; task < kTasks; ++task) {
        const auto at = [&](const char* name) { return Key(name, task); };
        const double ticks = c.Median(at("BM_TickPlans"));
        char ticksText[32] = "-";
        if (ticks >= 0) {
            std::snprintf(ticksText, sizeof ticksText, "%.2f", ticks * 1e6);
        }
        std::fprintf(out, "| %d | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", task,
                     Figure(c, at("BM_RenderVeryFirst")).c_str(),
                     Ratio(c.Median(at("BM_RenderVeryFirst")), floor, 6).c_str(),
                     Figure(c, at("BM_RenderFirst")).c_str(),
                     Ratio(c.Median(at("BM_RenderFirst")), floor, 4).c_str(),
                     Figure(c, at("BM_RenderFirstTouched")).c_str(),
                     Ratio(c.Median(at("BM_RenderFirstTouched")), floor, 0).c_str(),
                     Figure(c, at("BM_Render")).c_str(),
                     Ratio(c.Median(at("BM_Render")), floor, 3).c_str(),
                     Figure(c, at("BM_RenderPlain")).c_str(), ticksText);
    }
    std::fprintf(
        out,
        "\nThe process's own first render (Task 1, text shaped and circles stamped for the "
        "first time, fresh surface): %.3f ms, %s floors (one sample).\n",
        processFirst, Ratio(processFirst / 1e3, floor, 0).c_str());
}

void PrintCurveTable(const velmora::bench::RunCollector& c) {
    std::FILE* out = c.Tables();
    const double frame = c.Median("BM_CurveFrame");
    if (frame < 0.0) {
        return;
    }
    std::fprintf(out,
                 "\nA curve of n points, redrawn with its frame (grid, labels, legend: %.3f ms),\n"
                 "from Chart::Render to the finished picture; map+plot: the points mapped as the "
                 "chart maps them\nand one pixel written each. Goal: at most 5 ns per point at "
                 "n = 10^6.\n",
                 frame * 1e3);
    std::fprintf(out, "%-9s %-10s %-12s %-14s %-16s %-8s\n", "n", "render ms", "ns/point",
                 "less frame ns", "map+plot ns/pt", "ratio");
    for (const int n : kCurvePoints) {
        const double render = c.Median("BM_Curve/" + PointsName(n));
        const double plot = c.Median("BM_MapAndPlot/" + PointsName(n));
        if (render < 0.0) {
            continue;
        }
        std::fprintf(out, "%-9d %-10.3f %-12.2f %-14.2f %-16.2f %-8.2f\n", n, render * 1e3,
                     render * 1e9 / n, (render - frame) * 1e9 / n, plot * 1e9 / n,
                     plot > 0.0 ? render / plot : 0.0);
    }
}

bool FlagGiven(int argc, char** argv, const char* flag) {
    return std::any_of(argv + 1, argv + argc, [flag](const char* a) {
        return std::strncmp(a, flag, std::strlen(flag)) == 0;
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    mallopt(M_MMAP_THRESHOLD, kFreshBlocksFrom);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const double processFirst = ProcessFirstRender();
    // The defaults go first, so that a flag on the command line decides.
    std::vector<std::string> defaults = {"--benchmark_enable_random_interleaving=true"};
    if (!FlagGiven(argc, argv, "--benchmark_repetitions")) {
        defaults.push_back("--benchmark_repetitions=" + std::to_string(kDefaultRepetitions));
    }
    if (!FlagGiven(argc, argv, "--benchmark_min_time")) {
        defaults.push_back(std::string("--benchmark_min_time=") + kDefaultMinTime);
    }
    std::vector<char*> args(argv, argv + argc);
    for (std::string& d : defaults) {
        args.insert(args.begin() + 1, d.data());
    }
    int benchArgc = static_cast<int>(args.size());
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data())) {
        return 1;
    }
    RegisterAll();
    velmora::bench::RunCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.Median("BM_MemsetStream") > 0.0) {
        PrintRenderTable(reporter, processFirst);
    }
    PrintCurveTable(reporter);
    return 0;
}
