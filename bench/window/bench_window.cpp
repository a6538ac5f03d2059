// A pan step of a chart window at 1920 x 1080 beside its peers in the same run: one plain block
// copy of the same surface (the memory floor), the same step done through a screen image of the
// window's own (fill + copy into it, then copy it out), a band step, a full re-render and the
// first picture of a new chart window. Then the off-screen memory: one surface per chart, kept
// through resizes.
//
// Where each measured step stops:
// - "widget paint": QWidget::render() into a QImage has returned; the pixels are in that image,
//   no window system is involved.
// - "window system": QApplication::processEvents() has returned: the repaint manager has painted
//   the changed area into the window's backing store and flushed it to the platform. Offscreen
//   that flush is a copy into the platform's screen image; under X11 it hands the image request to
//   the X server without waiting for it.
// - "X server" (only under X11, e.g. Xvfb): as "window system", then one round trip (XSync), so
//   the server has carried out every request, the picture's included.
// Warm figures repeat the step with the surface in the CPU caches; cold ones first sweep a buffer
// larger than the last-level cache, untimed, so that the surface and the window's images come
// from memory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/offscreen_screen.h"
#include "chart/chart.h"
#include "platform/message_box.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_memory_dc.h"
#include "platform/qt/qt_window_host.h"
#include "run_collector.h"
#include "taskcharts/task_charts.h"
#include "tasks/task_data.h"

// Xlib's macros clash with Qt's names: included after Qt.
#include <X11/Xlib.h>

namespace velmora {
namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
// The task whose chart is panned: the 18-point polyline with both spline curves.
constexpr int kTask = 1;
// Half as much again as the last-level cache of the machines we measure on (32 MB).
constexpr std::size_t kEvictBytes = std::size_t{48} << 20;

// The X server's connection, or null on a platform without one (offscreen).
Display* XDisplay() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// Untimed: pushes the surface and the window's images out of the CPU caches.
void EvictCaches(benchmark::State& state) {
    static std::vector<unsigned char> sweep(kEvictBytes);
    state.PauseTiming();
    for (std::size_t i = 0; i < sweep.size(); i += 64) {
        sweep[i] = static_cast<unsigned char>(sweep[i] + 1);
    }
    benchmark::ClobberMemory();
    state.ResumeTiming();
}

enum class Cache { Warm, Cold };

// One chart window filling the screen, its surface rendered, and an image the size of the
// window that its paint presents into.
struct Scene {
    Scene() {
        data.Compute();
        auto* chart = new Chart(kTask);
        ConfigureTaskChart(*chart, kTask, data);
        host = std::make_unique<QtWindowHost>(chart);
        host->resize(host->screen()->geometry().size());
        host->show();
        QApplication::processEvents();
        chart->OnCreateClient();
        QApplication::processEvents();
        const qreal ratio = host->devicePixelRatioF();
        presented = QImage(host->size() * ratio, QImage::Format_RGB32);
        presented.setDevicePixelRatio(ratio);
        screenBitmap = std::make_unique<QtBitmap>(host->width(), host->height(), ratio);
        screenDC.SelectBitmap(screenBitmap.get());
    }

    Chart& chart() const { return *static_cast<Chart*>(host->Window()); }
    const QtMemoryDC& Surface() const { return *static_cast<QtMemoryDC*>(chart().m_dc.get()); }

    // The widget's own paint, into `presented`.
    void Present() { host->render(&presented, QPoint(), QRegion(), QWidget::DrawChildren); }

    TaskData data;
    std::unique_ptr<QtWindowHost> host;
    QImage presented;
    std::unique_ptr<QtBitmap> screenBitmap;
    QtMemoryDC screenDC;
};

Scene* scene = nullptr;

// Pointer positions that step the pan one pixel back and forth, so that the view stays put.
Point PanPoint(std::int64_t i) {
    return i % 2 == 0 ? Point{961, 539} : Point{960, 540};
}

void BlockCopy(benchmark::State& state, Cache cache) {
    const QImage& surface = scene->Surface().Image();
    const QRect client = scene->host->rect();
    for (auto _ : state) {
        if (cache == Cache::Cold) {
            EvictCaches(state);
        }
        QPainter painter(&scene->presented);
        painter.drawImage(client, surface,
                          QRectF(client.topLeft(), client.size() * surface.devicePixelRatio()));
        painter.end();
        benchmark::ClobberMemory();
    }
}

// How a step reaches the picture (see the top of the file for where each stops): the widget's
// whole paint into an image, the window system's own path (the repaint manager paints what was
// marked changed into the backing store and flushes it), or that path and a round trip to the X
// server.
enum class Path { WidgetPaint, WindowSystem, XServer };

void Present(Path path) {
    if (path == Path::WidgetPaint) {
        scene->Present();
        return;
    }
    QApplication::processEvents();
    if (path == Path::XServer) {
        XSync(XDisplay(), False);
    }
}

void PanStep(benchmark::State& state, Path path, Cache cache) {
    Chart& chart = scene->chart();
    chart.OnRButtonDown(MK_RBUTTON, PanPoint(1));
    Present(path);
    std::int64_t i = 0;
    for (auto _ : state) {
        if (cache == Cache::Cold) {
            EvictCaches(state);
        }
        chart.OnMouseMove(MK_RBUTTON, PanPoint(i++));
        Present(path);
        benchmark::ClobberMemory();
    }
    chart.OnRButtonUp(0, PanPoint(i));
    Present(path);
}

// A rubber-band step: the outline moves by one inversion of both rectangles (a 900 x 500 band),
// and the picture is presented with the band inverted on it.
void BandStep(benchmark::State& state, Path path) {
    Chart& chart = scene->chart();
    chart.OnLButtonDown(MK_LBUTTON, Point{500, 400});
    Present(path);
    std::int64_t i = 0;
    for (auto _ : state) {
        const int d = static_cast<int>(i++ % 2);
        chart.OnMouseMove(MK_LBUTTON, Point{1400 + d, 900 + d});
        Present(path);
        benchmark::ClobberMemory();
    }
    chart.OnLButtonUp(0, Point{1400, 900});
    chart.FitAll();
    Present(path);
}

// The same step with the screen kept as an image of its own: the chart's calls land in that
// image, and the paint copies it out.
void PanStepThroughScreenImage(benchmark::State& state) {
    Chart& chart = scene->chart();
    QtMemoryDC& screen = scene->screenDC;
    const Rect client = chart.GetClientRect();
    const QImage& image = scene->screenBitmap->Image();
    std::int64_t i = 0;
    for (auto _ : state) {
        const int shift = i++ % 2 == 0 ? 1 : 0;
        screen.FillRect(client, *chart.brushBack);
        screen.BitBlt(shift, -shift, chart.cxClient, chart.cyClient, *chart.m_dc, 0, 0);
        const int mx = chart.cxClient / 2;
        const int my = chart.cyClient / 2;
        screen.SelectPen(chart.penBlack.get());
        screen.MoveTo(mx - 10, my);
        screen.LineTo(mx + 10, my);
        screen.MoveTo(mx, my - 10);
        screen.LineTo(mx, my + 10);
        screen.Image();
        QPainter painter(&scene->presented);
        painter.drawImage(QPoint(0, 0), image);
        painter.end();
        benchmark::ClobberMemory();
    }
}

void FullRerender(benchmark::State& state, Cache cache) {
    Chart& chart = scene->chart();
    for (auto _ : state) {
        if (cache == Cache::Cold) {
            EvictCaches(state);
        }
        chart.Draw();
        scene->Present();
        benchmark::ClobberMemory();
    }
}

// A new chart window of the screen's size, shown: timed from building its surface (fresh memory)
// to its first picture painted by the widget into an image. The window's creation and its
// destruction are not timed.
void FirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto* chart = new Chart(kTask);
        ConfigureTaskChart(*chart, kTask, scene->data);
        auto host = std::make_unique<QtWindowHost>(chart);
        host->resize(scene->host->size());
        host->show();
        QApplication::processEvents();
        state.ResumeTiming();
        chart->OnCreateClient();
        host->render(&scene->presented, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::ClobberMemory();
        state.PauseTiming();
        host.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void PrintRatios(const bench::RunCollector& r) {
    std::FILE* out = r.Tables();
    const double copy = r.Median("BlockCopy");
    const double copyCold = r.Median("BlockCopyCold");
    if (copy <= 0.0) {
        std::fprintf(out, "\nno ratio table: the block copy (the peer) did not run\n");
        return;
    }
    std::fprintf(
        out,
        "\nMedians at %d x %d window pixels, device pixel ratio %g, platform %s; ratios to the"
        " block copy at the same cache state\n\n",
        scene->host->width(), scene->host->height(), scene->host->devicePixelRatioF(),
        qPrintable(QGuiApplication::platformName()));
    std::fprintf(out,
                 "| step | stops at | warm | cold | warm in block copies | cold in block copies |"
                 " spread (warm) |\n|---|---|---|---|---|---|---|\n");
    struct Row {
        const char* label;
        const char* stop;
        const char* warm;
        const char* cold;
        const char* goal;
    };
    const Row rows[] = {
        {"one block copy of the surface (peer)", "image in memory", "BlockCopy", "BlockCopyCold",
         ""},
        {"pan step", "widget paint", "PanStep", "PanStepCold", " (goal <= 1.5)"},
        {"pan step", "window system", "PanStepWindowSystem", "PanStepWindowSystemCold", ""},
        {"pan step", "X server", "PanStepXServer", "PanStepXServerCold", ""},
        {"band step, whole widget painted", "widget paint", "BandStep", "", ""},
        {"band step, outlines only", "window system", "BandStepWindowSystem", "", ""},
        {"pan step through a screen image of its own", "image in memory",
         "PanStepThroughScreenImage", "", ""},
        {"full re-render", "widget paint", "FullRerender", "FullRerenderCold", ""},
        {"first picture of a new chart window", "widget paint", "", "FirstPicture", ""},
    };
    const auto ms = [](double t) {
        char text[32];
        std::snprintf(text, sizeof text, t > 0.0 ? "%.3f ms" : "-", t * 1e3);
        return std::string(t > 0.0 ? text : "-");
    };
    const auto times = [](double t, double peer) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", peer > 0.0 ? t / peer : 0.0);
        return std::string(t > 0.0 && peer > 0.0 ? text : "-");
    };
    for (const Row& row : rows) {
        const double warm = *row.warm ? r.Median(row.warm) : 0.0;
        const double cold = *row.cold ? r.Median(row.cold) : 0.0;
        if (warm <= 0.0 && cold <= 0.0) {
            continue;
        }
        std::fprintf(out, "| %s | %s | %s | %s | %s%s | %s | %s |\n", row.label, row.stop,
                     ms(warm).c_str(), ms(cold).c_str(), times(warm, copy).c_str(), row.goal,
                     times(cold, copyCold).c_str(),
                     *row.warm ? r.Spread(row.warm).c_str() : r.Spread(row.cold).c_str());
    }
    const double pan = r.Median("PanStep");
    const double full = r.Median("FullRerender");
    if (pan > 0.0 && full > 0.0) {
        std::fprintf(out, "\na full re-render costs %.1f pan steps\n", full / pan);
    }
}

// The surface is allocated when the window is created and kept at the screen's size through
// every resize; the screen picture holds a handful of calls, not pixels.
void PrintMemory(std::FILE* out) {
    Chart& chart = scene->chart();
    const QImage& surface = scene->Surface().Image();
    const uchar* bits = surface.constBits();
    const qsizetype bytes = surface.sizeInBytes();
    bool reallocated = false;
    for (const QSize size : {QSize(640, 480), QSize(1200, 900), QSize(300, 200),
                             scene->host->screen()->geometry().size()}) {
        scene->host->resize(size);
        QApplication::processEvents();
        const QImage& now = scene->Surface().Image();
        reallocated = reallocated || now.constBits() != bits || now.sizeInBytes() != bytes;
    }
    std::fprintf(out,
                 "\nOff-screen memory per chart: one surface of %d x %d device pixels, %lld bytes"
                 " (bm: %d bytes per row); after 4 resizes reallocated: %s; screen picture: %zu"
                 " calls; five task charts: %lld bytes\n",
                 surface.width(), surface.height(), static_cast<long long>(bytes),
                 chart.bm.bmWidthBytes, reallocated ? "yes" : "no",
                 scene->host->Picture().Ops().size(), static_cast<long long>(bytes) * kTaskCount);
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
    // Repetitions of all benchmarks interleaved at random, so that a change of the machine's load
    // during the run falls on every benchmark alike and the ratios stay fair.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    Scene s;
    scene = &s;

    using Fn = std::function<void(benchmark::State&)>;
    const auto copy = [](Cache c) -> Fn { return [c](benchmark::State& st) { BlockCopy(st, c); }; };
    const auto pan = [](Path path, Cache c) -> Fn {
        return [path, c](benchmark::State& st) { PanStep(st, path, c); };
    };
    const auto band = [](Path path) -> Fn {
        return [path](benchmark::State& st) { BandStep(st, path); };
    };
    const auto full = [](Cache c) -> Fn {
        return [c](benchmark::State& st) { FullRerender(st, c); };
    };
    std::vector<std::pair<const char*, Fn>> steps = {
        {"BlockCopy", copy(Cache::Warm)},
        {"BlockCopyCold", copy(Cache::Cold)},
        {"PanStep", pan(Path::WidgetPaint, Cache::Warm)},
        {"PanStepCold", pan(Path::WidgetPaint, Cache::Cold)},
        {"PanStepWindowSystem", pan(Path::WindowSystem, Cache::Warm)},
        {"PanStepWindowSystemCold", pan(Path::WindowSystem, Cache::Cold)},
        {"BandStep", band(Path::WidgetPaint)},
        {"BandStepWindowSystem", band(Path::WindowSystem)},
        {"PanStepThroughScreenImage", PanStepThroughScreenImage},
        {"FullRerender", full(Cache::Warm)},
        {"FullRerenderCold", full(Cache::Cold)},
        {"FirstPicture", FirstPicture}};
    if (XDisplay()) {
        steps.push_back({"PanStepXServer", pan(Path::XServer, Cache::Warm)});
        steps.push_back({"PanStepXServerCold", pan(Path::XServer, Cache::Cold)});
    }
    // Repetitions, minimum time and reporting are the flags' (--benchmark_repetitions ...).
    for (const auto& [name, fn] : steps) {
        benchmark::RegisterBenchmark(name, fn)->UseRealTime()->Unit(benchmark::kMillisecond);
    }
    bench::RunCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    PrintMemory(reporter.Tables());
    benchmark::Shutdown();
    scene = nullptr;
    return 0;
}
