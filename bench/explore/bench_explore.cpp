// Exploring a chart at 1920 x 1080: the pointer readout's work per mouse move and a wheel step up
// to the presented picture, each beside a render of the same chart measured in the same run. Two
// charts: the largest task (Task 1: two curves of 1701 samples and 18 nodes) and one curve of
// 10^6 samples.
//
// Measured steps, each from the call named to its return:
//   Render          Chart::Render into the chart's surface (the peer).
//   Redraw          Chart::Draw and the widget's paint into an image: a view button's redraw up
//                   to the presented picture (the peer of the wheel step).
//   Move            Chart::OnMouseMove with no button held, the index of the picture built: the
//                   readout's work per move (coordinates or the point within reach).
//   MoveAfterRender Chart's readout told of a new picture, then the same move: the first move
//                   after a rendering, which collects the picture's points into the index.
//   MoveScanAll     the same lookup done by mapping every point of every array, without an index:
//                   what a move would cost without one.
//   WheelStep       Chart::OnMouseWheel by one notch (in and out in turn about the same pixel),
//                   which zooms, re-renders and refreshes the readout, then the widget's paint.
// The *Cold variants evict the caches (a 64 MiB sweep, not timed) before each timed step, for a
// fixed 30 steps per repetition.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/offscreen_screen.h"
#include "chart/axis_mapping.h"
#include "chart/chart.h"
#include "platform/message_box.h"
#include "platform/qt/qt_window_host.h"
#include "run_collector.h"
#include "taskcharts/task_charts.h"
#include "tasks/task_data.h"

namespace velmora {
namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kLargestTask = 1;
constexpr int kMillion = 1000000;
// Pointer positions a move cycles through.
constexpr int kPointerCount = 64;
constexpr std::size_t kEvictionBytes = std::size_t{64} << 20;
constexpr int kColdIterations = 30;

// A chart window filling the screen, its surface rendered, and an image for the presented
// picture.
struct Scene {
    explicit Scene(Chart* chart) {
        host = std::make_unique<QtWindowHost>(chart);
        host->resize(host->screen()->geometry().size());
        host->show();
        QApplication::processEvents();
        chart->OnCreateClient();
        QApplication::processEvents();
        presented = QImage(host->size() * host->devicePixelRatioF(), QImage::Format_RGB32);
        // Pointers spread over the plot, and the pixels of a few points, so that lookups both
        // find points and miss them.
        const Rect rc = chart->rcPlot;
        unsigned seed = 12345;
        for (int i = 0; i < kPointerCount; ++i) {
            seed = seed * 1103515245u + 12345u;
            const int x =
                rc.left + static_cast<int>((seed >> 8) % static_cast<unsigned>(rc.Width()));
            seed = seed * 1103515245u + 12345u;
            const int y =
                rc.top + static_cast<int>((seed >> 8) % static_cast<unsigned>(rc.Height()));
            pointers.push_back(Point{x, y});
        }
        const ChartArray& a = chart->arrays[0];
        for (int i = 0; i < kPointerCount / 4; ++i) {
            const int j = a.last * i / (kPointerCount / 4);
            pointers[static_cast<std::size_t>(i) * 4] =
                Point{chart->MapX((*a.pX)[static_cast<std::size_t>(j)]),
                      chart->MapY((*a.pY)[static_cast<std::size_t>(j)])};
        }
    }

    Chart& chart() const { return *static_cast<Chart*>(host->Window()); }
    void Present() { host->render(&presented, QPoint(), QRegion(), QWidget::DrawChildren); }
    Point PointerAt(std::int64_t i) const {
        return pointers[static_cast<std::size_t>(i % kPointerCount)];
    }

    std::unique_ptr<QtWindowHost> host;
    QImage presented;
    std::vector<Point> pointers;
};

struct MillionPoints {
    MillionPoints() {
        x.resize(kMillion);
        y.resize(kMillion);
        for (int j = 0; j < kMillion; ++j) {
            const double t = 2 * M_PI * j / (kMillion - 1);
            x[static_cast<std::size_t>(j)] = std::sin(3 * t);
            y[static_cast<std::size_t>(j)] = std::sin(4 * t);
        }
    }
    std::vector<double> x, y;
};

std::map<std::string, Scene*> scenes;

std::vector<char>& EvictionBuffer() {
    static std::vector<char> buffer(kEvictionBytes, 1);
    return buffer;
}

void EvictCaches() {
    std::vector<char>& b = EvictionBuffer();
    for (std::size_t i = 0; i < b.size(); i += 64) {
        b[i] = static_cast<char>(b[i] + 1);
    }
    benchmark::ClobberMemory();
}

// Runs `step` once per iteration; cold: with the caches evicted before each, timed by hand so
// that the eviction stays out of the figure.
void Measure(benchmark::State& state, bool cold, const std::function<void(std::int64_t)>& step) {
    std::int64_t i = 0;
    for (auto _ : state) {
        if (!cold) {
            step(i++);
            continue;
        }
        EvictCaches();
        const auto start = std::chrono::steady_clock::now();
        step(i++);
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
}

void Render(benchmark::State& state, Scene* s, bool cold) {
    Chart& c = s->chart();
    Measure(state, cold, [&](std::int64_t) {
        c.Render(c.m_dc.get());
        benchmark::ClobberMemory();
    });
    c.Draw();
}

void Redraw(benchmark::State& state, Scene* s, bool cold) {
    Chart& c = s->chart();
    Measure(state, cold, [&](std::int64_t) {
        c.Draw();
        s->Present();
        benchmark::ClobberMemory();
    });
}

void Move(benchmark::State& state, Scene* s, bool cold) {
    Chart& c = s->chart();
    c.OnMouseMove(0, s->PointerAt(0));
    Measure(state, cold, [&](std::int64_t i) {
        c.OnMouseMove(0, s->PointerAt(i));
        benchmark::DoNotOptimize(c.readout.Shown().data());
    });
    state.counters["points_indexed"] = static_cast<double>(c.readout.IndexedPoints());
}

void MoveAfterRender(benchmark::State& state, Scene* s, bool cold) {
    Chart& c = s->chart();
    Measure(state, cold, [&](std::int64_t i) {
        c.readout.Rendered(c);
        c.OnMouseMove(0, s->PointerAt(i));
        benchmark::DoNotOptimize(c.readout.Shown().data());
    });
}

// The lookup without an index: every point of every array mapped and measured.
void MoveScanAll(benchmark::State& state, Scene* s, bool cold) {
    Chart& c = s->chart();
    Measure(state, cold, [&](std::int64_t i) {
        const Point pt = s->PointerAt(i);
        const AxisMapping xm = c.XMapping();
        const AxisMapping ym = c.YMapping();
        long long best = -1;
        for (int slot = 0; slot < c.nArrays; ++slot) {
            const ChartArray& a = c.arrays[static_cast<std::size_t>(slot)];
            for (int j = a.first; j <= a.last; ++j) {
                const double x = a.pX ? (*a.pX)[static_cast<std::size_t>(j)] : j;
                const long long dx = xm.Pixel(x) - pt.x;
                const long long dy = ym.Pixel((*a.pY)[static_cast<std::size_t>(j)]) - pt.y;
                const long long d = dx * dx + dy * dy;
                if (d <= 25 && (best < 0 || d < best)) {
                    best = d;
                }
            }
        }
        benchmark::DoNotOptimize(best);
        benchmark::DoNotOptimize(c.UnmapX(pt.x));
    });
}

// In and out in turn about one pixel off the centre, so that the view stays where it is.
void WheelStep(benchmark::State& state, Scene* s, bool cold) {
    Chart& c = s->chart();
    const Point pt{c.rcPlot.left + c.rcPlot.Width() / 3, c.rcPlot.top + c.rcPlot.Height() / 3};
    c.OnMouseMove(0, pt);
    Measure(state, cold, [&](std::int64_t i) {
        c.OnMouseWheel(0, i % 2 == 0 ? WHEEL_DELTA : -WHEEL_DELTA, pt);
        s->Present();
        benchmark::ClobberMemory();
    });
    c.FitAll();
}

void PrintRatios(const bench::RunCollector& r) {
    std::FILE* out = r.Tables();
    for (const char* scene : {"Task1", "Million"}) {
        const auto m = [&](const std::string& what) { return r.Median(what + "/" + scene); };
        const double render = m("Render");
        const double redraw = m("Redraw");
        if (render <= 0.0) {
            continue;
        }
        std::fprintf(out, "\n%s: medians at %d x %d, against a render measured in the same run\n",
                     scene, kScreenWidth, kScreenHeight);
        const auto line = [&](const char* label, double t, double peer, const char* peerName,
                              const char* goal) {
            if (t > 0.0 && peer > 0.0) {
                std::fprintf(out, "  %-34s %10.4f ms  = %7.3f %% of %s%s\n", label, t * 1e3,
                             100.0 * t / peer, peerName, goal);
            }
        };
        std::fprintf(out, "  %-34s %10.4f ms\n", "render (peer)", render * 1e3);
        line("redraw up to the presented picture", redraw, render, "a render", "");
        line("readout per move", m("Move"), render, "a render", "  (goal < 5 %)");
        line("readout per move, cold caches", m("MoveCold"), m("RenderCold"), "a cold render", "");
        line("first move after a render", m("MoveAfterRender"), render, "a render", "");
        line("first move after a render, cold", m("MoveAfterRenderCold"), m("RenderCold"),
             "a cold render", "");
        line("lookup scanning every point", m("MoveScanAll"), render, "a render", "");
        const double wheel = m("WheelStep");
        const double wheelCold = m("WheelStepCold");
        if (wheel > 0.0) {
            std::fprintf(out, "  %-34s %10.4f ms  = %.2f renders, %.2f redraws (goal <= 1.2)\n",
                         "wheel step up to the picture", wheel * 1e3, wheel / render,
                         redraw > 0.0 ? wheel / redraw : 0.0);
        }
        if (wheelCold > 0.0 && m("RedrawCold") > 0.0) {
            std::fprintf(out, "  %-34s %10.4f ms  = %.2f cold renders, %.2f cold redraws\n",
                         "wheel step, cold caches", wheelCold * 1e3, wheelCold / m("RenderCold"),
                         wheelCold / m("RedrawCold"));
        }
    }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    QTemporaryFile config;
    UseOffscreenScreen(config, kScreenWidth, kScreenHeight);
    SetMessageBoxSink([](const std::string&) {});
    zoomFactor = 2.0;
    QApplication app(argc, argv);
    // Defaults the caller's own flags override, as they come later: repetitions interleaved at
    // random, so that a change of the machine's load falls on every benchmark alike.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=7";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char minTime[] = "--benchmark_min_time=0.1";
    args.insert(args.begin() + 1, {repetitions, interleave, minTime});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }

    TaskData data;
    data.Compute();
    auto* task = new Chart(kLargestTask);
    ConfigureTaskChart(*task, kLargestTask, data);
    Scene taskScene(task);
    MillionPoints million;
    auto* big = new Chart(0);
    big->SetMode(1, 0);
    big->SetAxes(1.0, 1.0, "X", "Y");
    big->AddArray(&million.x, &million.y, nullptr, 0xC80000, 1, "10^6", 0, 0);
    Scene millionScene(big);
    scenes = {{"Task1", &taskScene}, {"Million", &millionScene}};

    using Step = void (*)(benchmark::State&, Scene*, bool);
    const std::pair<const char*, Step> steps[] = {{"Render", Render},
                                                  {"Redraw", Redraw},
                                                  {"Move", Move},
                                                  {"MoveAfterRender", MoveAfterRender},
                                                  {"MoveScanAll", MoveScanAll},
                                                  {"WheelStep", WheelStep}};
    for (const auto& [sceneName, scene] : scenes) {
        for (const auto& [stepName, step] : steps) {
            for (const bool cold : {false, true}) {
                if (cold && std::string(stepName) == "MoveScanAll") {
                    continue;
                }
                const std::string name =
                    std::string(stepName) + (cold ? "Cold" : "") + "/" + sceneName;
                Scene* s = scene;
                auto* b = benchmark::RegisterBenchmark(
                    name.c_str(), [step, s, cold](benchmark::State& st) { step(st, s, cold); });
                b->Unit(benchmark::kMillisecond);
                if (cold) {
                    // Each iteration sweeps 64 MiB first: a fixed count keeps the run short.
                    b->UseManualTime()->Iterations(kColdIterations);
                } else {
                    b->UseRealTime();
                }
            }
        }
    }
    bench::RunCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    scenes.clear();
    return 0;
}
