// A recorded drag of a node of a user chart replayed move by move, beside a bare redraw of the
// same chart in the same run, at two sizes: a curve of 10^5 nodes drawn with about 10^6 points
// under each of the three parameters, and the built-in tasks' size (Task 1's 18 points as a curve
// under the three parameters, Task 0's five nodes as a function). The chart fills a 1920 x 1080
// window of Qt's offscreen platform.
//
// Where each measured step starts and stops:
// - Move: from the pointer move handed to the chart (EditableChart::OnMouseMove with the left
//   button held) to the presented frame: the node is placed, every curve recomputed
//   (LivePlot::Update), the chart re-rendered and copied to its window, and
//   QApplication::processEvents() has returned, the repaint manager having painted the window
//   into its backing store and flushed it to the platform.
// - Redraw (the peer): Chart::Draw() and the same processEvents(): the same picture without the
//   node placed or anything recomputed.
// - Update: LivePlot::Update alone on the same nodes; Render: Chart::Render into the chart's
//   surface alone. Together with Move they show where the time goes.
// Each iteration is one move of the drag; every iteration is timed by itself, and the table gives
// the 50th and 99th percentile of the moves of each repetition (median over the repetitions,
// with their smallest and largest beside). At 10^5 nodes the arrays (about 150 MB) are far
// beyond the caches, so every move is a cold one; at the tasks' size the "cold" rows first sweep
// a buffer larger than the last-level cache, untimed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QUndoStack>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/node_edit_session.h"
#include "bench/offscreen_screen.h"
#include "chart/editable_chart.h"
#include "editing/live_plot.h"
#include "editing/vector_node_list.h"
#include "platform/message_box.h"
#include "platform/qt/qt_window_host.h"
#include "tasks/task_data.h"
#include "userspline/user_spline.h"

namespace velmora {
namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr std::size_t kLargeNodes = 100000;
// Half as much again as the last-level cache of the machines we measure on (32 MB).
constexpr std::size_t kEvictBytes = std::size_t{48} << 20;
// The recorded drag: 240 pointer reports of a hand moving the node round a loop of about 120
// pixels and back to where it started, a few pixels between reports (a mouse reporting at
// 125 Hz moved at about 500 pixels a second).
constexpr int kDragMoves = 240;
constexpr double kLoopRadius = 60.0;

constexpr Colour kNodeColour = 200;
constexpr std::size_t kMostMarkedNodes = 2000;
constexpr Colour kCurveColours[] = {0x00C800, 0xC80000, 0x008080};

using Clock = std::chrono::steady_clock;

// One user chart in a window: its spline, the arrays recomputed at every move, the chart with
// the curves and the nodes, the session that edits them.
struct Scene {
    explicit Scene(UserSpline s) : spline(std::move(s)) {
        live.Update(spline);
        auto* c = new EditableChart(0);
        c->SetMode(1, spline.kind == SplineKind::Function ? 1 : 0);
        c->SetAxes(1.0, 1.0, "x", "y");
        if (spline.kind == SplineKind::Function) {
            const PlotCurve& f = live.FunctionCurve();
            c->AddArray(&f.x, &f.y, nullptr, kCurveColours[1], 1, "y(x)", 0, 0);
        } else {
            for (const Parameter p : kParameters) {
                const PlotCurve& curve = live.CurveOf(p);
                c->AddArray(&curve.x, &curve.y, nullptr, kCurveColours[IndexOf(p)], 1, "curve",
                            p == Parameter::Uniform ? 1 : 0, 0);
            }
        }
        // As in the program, the nodes of a large spline are not drawn as markers.
        if (spline.y.size() <= kMostMarkedNodes) {
            c->AddArray(&spline.x, &spline.y, nullptr, kNodeColour, 2, "nodes", 0, 1);
        }
        c->SetNodeEditing(&session, &spline.x, &spline.y, "nodes");
        c->SetEditing(1);
        chart = c;
        host = std::make_unique<QtWindowHost>(c);
        host->resize(host->screen()->geometry().size());
        host->show();
        QApplication::processEvents();
        c->OnCreateClient();
        QApplication::processEvents();
    }

    Point NodePixel(std::size_t k) const {
        return Point{chart->MapX(spline.x[k]), chart->MapY(spline.y[k])};
    }

    UserSpline spline;
    LivePlot live;
    EditableChart* chart = nullptr;
    VectorNodeList nodes{spline.x, spline.y, [this] {
                             const bool good = live.Update(spline);
                             chart->ArraysChanged();
                             return good;
                         }};
    QUndoStack stack;
    NodeEditSession session{
        nodes, spline.kind == SplineKind::Function ? NodeOrder::IncreasingX : NodeOrder::Any,
        stack};
    std::unique_ptr<QtWindowHost> host;
};

// kLargeNodes points along a smooth closed figure (x = sin(7s + 0.5), y = sin(11s)), as a
// measured track would give them, or along a random walk, whose every sample lands on a pixel of
// its own: the costliest curve to draw. The parameters all shown.
UserSpline LargeCurve(bool walk) {
    UserSpline s;
    s.kind = SplineKind::Curve;
    s.parameters = {true, true, true};
    std::mt19937_64 rng(20261225);
    std::normal_distribution<double> step(0.0, 1.0);
    double x = 0, y = 0;
    for (std::size_t k = 0; k < kLargeNodes; ++k) {
        const double a = 2 * 3.141592653589793 * static_cast<double>(k) / (kLargeNodes - 1);
        s.x.push_back(walk ? x += step(rng) : std::sin(7 * a + 0.5));
        s.y.push_back(walk ? y += step(rng) : std::sin(11 * a));
    }
    return s;
}

UserSpline TaskCurve(const TaskData& data) {
    UserSpline s;
    s.kind = SplineKind::Curve;
    s.parameters = {true, true, true};
    s.x = data.x1;
    s.y = data.y1;
    return s;
}

UserSpline TaskFunction(const TaskData& data) {
    UserSpline s;
    for (std::size_t k = 0; k < data.y0.size(); ++k) {
        s.x.push_back(static_cast<double>(k));
    }
    s.y = data.y0;
    s.yEnds = {{EndKind::FirstDerivative, -3, 0}, {EndKind::FirstDerivative, 29, 0}};
    return s;
}

// The pointer positions of the drag, relative to the press.
std::vector<Point> RecordedDrag() {
    std::vector<Point> path;
    for (int i = 1; i <= kDragMoves; ++i) {
        const double a = 2 * 3.141592653589793 * i / kDragMoves;
        path.push_back(Point{static_cast<int>(std::lround(kLoopRadius * std::sin(a))),
                             static_cast<int>(std::lround(kLoopRadius * (1 - std::cos(a))))});
    }
    return path;
}

void EvictCaches() {
    static std::vector<unsigned char> sweep(kEvictBytes);
    for (std::size_t i = 0; i < sweep.size(); i += 64) {
        sweep[i] = static_cast<unsigned char>(sweep[i] + 1);
    }
    benchmark::ClobberMemory();
}

// The moves of each run of each benchmark, in seconds, for the percentiles.
std::map<std::string, std::vector<std::vector<double>>> samples;

enum class Step { Move, Redraw, Update, Render };
enum class Cache { Warm, Cold };

// The node dragged: the middle one, which a drag of a long curve reaches from both sides.
void Replay(benchmark::State& state, Scene& scene, Step step, Cache cache,
            const std::string& name) {
    static const std::vector<Point> path = RecordedDrag();
    EditableChart& chart = *scene.chart;
    const std::size_t k = scene.spline.x.size() / 2;
    const Point press = scene.NodePixel(k);
    chart.OnLButtonDown(MK_LBUTTON, press);
    if (!chart.DraggedNode()) {
        state.SkipWithError("the press picked no node");
        return;
    }
    QApplication::processEvents();
    std::vector<double>& times = samples[name].emplace_back();
    std::size_t i = 0;
    for (auto _ : state) {
        const Point d = path[i++ % path.size()];
        const Point at{press.x + d.x, press.y + d.y};
        if (cache == Cache::Cold) {
            EvictCaches();
        }
        const Clock::time_point start = Clock::now();
        switch (step) {
            case Step::Move:
                chart.OnMouseMove(MK_LBUTTON, at);
                QApplication::processEvents();
                break;
            case Step::Redraw:
                chart.Draw();
                QApplication::processEvents();
                break;
            case Step::Update:
                scene.live.Update(scene.spline);
                break;
            case Step::Render:
                chart.Render(chart.m_dc.get());
                break;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    chart.OnLButtonUp(0, chart.ptPointer.value_or(press));
    // Back to the start for the next run: the drag was one undo step.
    scene.stack.undo();
    QApplication::processEvents();
}

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    const std::size_t at = std::min(v.size() - 1, static_cast<std::size_t>(q * (v.size() - 1)));
    return v[at];
}

struct Figure {
    double median = 0, low = 0, high = 0;
};

// The percentile q of each run that belongs to the reported ones (those of the most iterations;
// the shorter ones only estimated how many iterations to run), over the runs.
Figure Over(const std::string& name, double q) {
    const auto it = samples.find(name);
    if (it == samples.end()) {
        return {};
    }
    std::size_t most = 0;
    for (const auto& run : it->second) {
        most = std::max(most, run.size());
    }
    std::vector<double> values;
    for (const auto& run : it->second) {
        if (run.size() == most && most > 0) {
            values.push_back(Percentile(run, q));
        }
    }
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    return Figure{values[values.size() / 2], values.front(), values.back()};
}

std::string Ms(const Figure& f) {
    char text[96];
    if (f.median <= 0) {
        return "-";
    }
    std::snprintf(text, sizeof text, "%.3f ms (%.3f-%.3f)", f.median * 1e3, f.low * 1e3,
                  f.high * 1e3);
    return text;
}

void PrintTable() {
    std::printf(
        "\nA recorded drag replayed move by move at %d x %d on the %s platform; per move, the "
        "median over the repetitions of each repetition's percentile (smallest-largest)\n\n",
        kScreenWidth, kScreenHeight, qPrintable(QGuiApplication::platformName()));
    std::printf(
        "| chart | step | p50 | p99 | p99 / redraw p99 | goal |\n|---|---|---|---|---|---|\n");
    struct Row {
        const char* chart;
        const char* prefix;
        const char* goal;
    };
    const Row rows[] = {
        {"curve, 10^5 nodes, 3 x 10^6 points", "Large", "p99 <= 16.7 ms"},
        {"the same as a random walk", "LargeWalk", "p99 <= 16.7 ms"},
        {"Task 1 as a curve, 3 parameters", "TaskCurve", "p99 <= 2 ms"},
        {"Task 1 as a curve, cold", "TaskCurveCold", "p99 <= 2 ms"},
        {"Task 0 as a function", "TaskFunction", "p99 <= 2 ms"},
    };
    for (const Row& r : rows) {
        const std::string p = r.prefix;
        const Figure redraw99 = Over(p + "Redraw", 0.99);
        for (const char* step : {"Move", "Redraw", "Update", "Render"}) {
            const Figure p50 = Over(p + step, 0.5);
            const Figure p99 = Over(p + step, 0.99);
            if (p50.median <= 0) {
                continue;
            }
            char ratio[32] = "-";
            if (std::string(step) == "Move" && redraw99.median > 0) {
                std::snprintf(ratio, sizeof ratio, "%.2f", p99.median / redraw99.median);
            }
            std::printf("| %s | %s | %s | %s | %s | %s |\n", r.chart, step, Ms(p50).c_str(),
                        Ms(p99).c_str(), ratio, std::string(step) == "Move" ? r.goal : "");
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
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    TaskData data;
    SetMessageBoxSink([](const std::string&) {});
    data.Compute();
    Scene large(LargeCurve(false));
    Scene walk(LargeCurve(true));
    Scene taskCurve(TaskCurve(data));
    Scene taskFunction(TaskFunction(data));

    using Fn = std::function<void(benchmark::State&)>;
    const auto replay = [](Scene& s, Step step, Cache c, std::string name) -> Fn {
        return [&s, step, c, name](benchmark::State& st) { Replay(st, s, step, c, name); };
    };
    const struct {
        const char* prefix;
        Scene* scene;
        Cache cache;
        bool parts;  // the recomputation and the render on their own as well
    } charts[] = {{"Large", &large, Cache::Warm, true},
                  {"LargeWalk", &walk, Cache::Warm, false},
                  {"TaskCurve", &taskCurve, Cache::Warm, true},
                  {"TaskCurveCold", &taskCurve, Cache::Cold, true},
                  {"TaskFunction", &taskFunction, Cache::Warm, true}};
    const struct {
        const char* name;
        Step step;
    } steps[] = {{"Move", Step::Move},
                 {"Redraw", Step::Redraw},
                 {"Update", Step::Update},
                 {"Render", Step::Render}};
    for (const auto& c : charts) {
        for (const auto& s : steps) {
            if (!c.parts && (s.step == Step::Update || s.step == Step::Render)) {
                continue;
            }
            const std::string name = std::string(c.prefix) + s.name;
            benchmark::RegisterBenchmark(name.c_str(), replay(*c.scene, s.step, c.cache, name))
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    PrintTable();
    benchmark::Shutdown();
    return 0;
}
