// A pan step of a chart window at 1920 x 1080, measured up to the picture the window presents
// (the widget's paint into an image), beside its peers in the same run: one plain block copy of
// the same surface (the memory floor), the same step done through a screen image of the window's
// own (fill + copy into it, then copy it out), and a full re-render. Then the off-screen memory:
// one surface per chart, kept through resizes.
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

#include "app/task_windows.h"
#include "chart/chart.h"
#include "platform/message_box.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_memory_dc.h"
#include "platform/qt/qt_window_host.h"
#include "tasks/task_data.h"

namespace velmora {
namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
// The task whose chart is panned: the 18-point polyline with both spline curves.
constexpr int kTask = 1;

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

void BlockCopy(benchmark::State& state) {
    const QImage& surface = scene->Surface().Image();
    const QRect client = scene->host->rect();
    for (auto _ : state) {
        QPainter painter(&scene->presented);
        painter.drawImage(client, surface,
                          QRectF(client.topLeft(), client.size() * surface.devicePixelRatio()));
        painter.end();
        benchmark::ClobberMemory();
    }
}

// How a step reaches the picture: the widget's whole paint into an image, or the window system's
// own path (the repaint manager paints what was marked changed into the backing store and flushes
// it).
enum class Path { WidgetPaint, WindowSystem };

void Present(Path path) {
    if (path == Path::WidgetPaint) {
        scene->Present();
    } else {
        QApplication::processEvents();
    }
}

void PanStep(benchmark::State& state, Path path) {
    Chart& chart = scene->chart();
    chart.OnRButtonDown(MK_RBUTTON, PanPoint(1));
    Present(path);
    std::int64_t i = 0;
    for (auto _ : state) {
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

void FullRerender(benchmark::State& state) {
    Chart& chart = scene->chart();
    for (auto _ : state) {
        chart.Draw();
        scene->Present();
        benchmark::ClobberMemory();
    }
}

// Prints the median lines and keeps each benchmark's median time per iteration.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            std::vector<double>& times = times_[run.run_name.function_name];
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
            }
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                shown.push_back(run);
                std::sort(times.begin(), times.end());
                const std::size_t mid = times.size() / 2;
                medians_[run.run_name.function_name] =
                    times.size() % 2 == 1 ? times[mid] : 0.5 * (times[mid - 1] + times[mid]);
            }
        }
        if (!shown.empty()) {
            ConsoleReporter::ReportRuns(shown);
        }
    }

    double Median(const std::string& name) const {
        const auto it = medians_.find(name);
        return it == medians_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;
};

void PrintRatios(const MedianReporter& r) {
    const double copy = r.Median("BlockCopy");
    const double pan = r.Median("PanStep");
    const double viaImage = r.Median("PanStepThroughScreenImage");
    const double full = r.Median("FullRerender");
    const double band = r.Median("BandStep");
    const double panSystem = r.Median("PanStepWindowSystem");
    const double bandSystem = r.Median("BandStepWindowSystem");
    if (copy <= 0.0) {
        return;
    }
    std::printf(
        "\nMedians at %d x %d window pixels, device pixel ratio %g, up to the presented"
        " picture\n",
        scene->host->width(), scene->host->height(), scene->host->devicePixelRatioF());
    std::printf("  one block copy of the surface     %8.3f ms\n", copy * 1e3);
    std::printf("  pan step (display list)           %8.3f ms  = %.2f block copies (goal <= 1.5)\n",
                pan * 1e3, pan / copy);
    std::printf("  pan step, window system's path    %8.3f ms  = %.2f block copies\n",
                panSystem * 1e3, panSystem / copy);
    std::printf("  band step (whole widget painted)  %8.3f ms  = %.2f block copies\n", band * 1e3,
                band / copy);
    std::printf("  band step, window system's path   %8.3f ms  = %.2f block copies\n",
                bandSystem * 1e3, bandSystem / copy);
    std::printf("  pan step through a screen image   %8.3f ms  = %.2f block copies\n",
                viaImage * 1e3, viaImage / copy);
    std::printf(
        "  full re-render                    %8.3f ms  = %.2f block copies, %.1f pan steps\n",
        full * 1e3, full / copy, pan > 0.0 ? full / pan : 0.0);
}

// The surface is allocated when the window is created and kept at the screen's size through
// every resize; the screen picture holds a handful of calls, not pixels.
void PrintMemory() {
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
    std::printf(
        "\nOff-screen memory per chart: one surface of %d x %d device pixels, %lld bytes"
        " (bm: %d bytes per row); after 4 resizes reallocated: %s; screen picture: %zu"
        " calls; five task charts: %lld bytes\n",
        surface.width(), surface.height(), static_cast<long long>(bytes), chart.bm.bmWidthBytes,
        reallocated ? "yes" : "no", scene->host->Picture().Ops().size(),
        static_cast<long long>(bytes) * kTaskCount);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    // A 1920 x 1080 offscreen screen unless the caller chose a platform.
    QTemporaryFile config;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && config.open()) {
        config.write(QByteArray("{\"screens\":[{\"name\":\"bench\",\"x\":0,\"y\":0,\"width\":") +
                     QByteArray::number(kScreenWidth) +
                     ",\"height\":" + QByteArray::number(kScreenHeight) +
                     ",\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}");
        config.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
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
    Scene s;
    scene = &s;

    const auto pan = [](Path path) { return [path](benchmark::State& st) { PanStep(st, path); }; };
    const auto band = [](Path path) {
        return [path](benchmark::State& st) { BandStep(st, path); };
    };
    using Fn = std::function<void(benchmark::State&)>;
    for (const auto& [name, fn] : std::vector<std::pair<const char*, Fn>>{
             {"BlockCopy", BlockCopy},
             {"PanStep", pan(Path::WidgetPaint)},
             {"PanStepWindowSystem", pan(Path::WindowSystem)},
             {"BandStep", band(Path::WidgetPaint)},
             {"BandStepWindowSystem", band(Path::WindowSystem)},
             {"PanStepThroughScreenImage", PanStepThroughScreenImage},
             {"FullRerender", FullRerender}}) {
        benchmark::RegisterBenchmark(name, fn)
            ->Repetitions(7)
            ->ReportAggregatesOnly(false)
            ->UseRealTime()
            ->MinTime(0.1)
            ->Unit(benchmark::kMillisecond);
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    PrintMemory();
    benchmark::Shutdown();
    scene = nullptr;
    return 0;
}
