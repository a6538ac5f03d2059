// Start-up of the program inside one process, offscreen: from the main frame's construction to
// the first frame of all five chart windows (the task computation, five charts created, the usage
// note, the cascade, the frame shown maximised and every chart window painted). Peers in the same
// run: the same frame of five empty MDI windows, and the task computation alone.
//
// Where the measured step stops: the event loop has delivered a paint event to every chart window
// (or empty window) and returned, so the repaint manager has painted them into the frame's backing
// store and flushed it to the offscreen platform (a copy into its screen image). The frame's
// destruction is not timed. The first start-up of the process is the cold figure (Qt loads its
// fonts, styles and icons on first use, the tasks' text is shaped for the first time); it is
// timed on its own before the benchmarks run. The whole process under an X server is measured by
// bench/startup/run.sh.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/main_frame.h"
#include "platform/qt/qt_window_host.h"
#include "platform/recording_message_box.h"
#include "run_collector.h"
#include "taskcharts/task_charts.h"
#include "tasks/task_data.h"

namespace {

constexpr int kWindows = 5;
// A start-up that has not painted every window by then has hung.
constexpr auto kGiveUp = std::chrono::seconds(10);

// Notes which of the watched widgets have received a paint event.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(bool (*watched)(QObject*)) : watched_(watched) {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    // Runs the event loop until `count` watched widgets have been painted; false on a hang.
    bool WaitFor(std::size_t count) {
        const auto end = std::chrono::steady_clock::now() + kGiveUp;
        while (painted_.size() < count) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        return true;
    }

protected:
    bool eventFilter(QObject* object, QEvent* e) override {
        if (e->type() == QEvent::Paint && watched_(object)) {
            painted_.insert(object);
        }
        return false;
    }

private:
    bool (*watched_)(QObject*);
    std::set<QObject*> painted_;
};

// A window of the peer frame: as large as a chart window asks to be, so that the cascade leaves
// part of each visible and every one is painted.
class PlainChild : public QWidget {
public:
    explicit PlainChild(QMdiArea* area) : area_(area) {
        setAutoFillBackground(true);
        setProperty("benchChild", true);
    }
    QSize sizeHint() const override { return area_->viewport()->size() * 2 / 3; }

private:
    QMdiArea* area_;
};

bool IsChartHost(QObject* o) {
    return dynamic_cast<velmora::QtWindowHost*>(o) != nullptr;
}
bool IsPlainChild(QObject* o) {
    return o->property("benchChild").toBool();
}

void DeleteClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Renders per start-up, summed over the five charts, of the last start-up measured.
int renders = 0;

// One start-up of the program's main frame up to the first frame of its five chart windows;
// false on a hang. The frame is destroyed afterwards, untimed when `state` is given.
bool StartUpOnce(benchmark::State* state) {
    PaintWatch watch(IsChartHost);
    auto frame = std::make_unique<velmora::CMainFrame>();
    frame->LoadFrame();
    frame->showMaximized();
    const bool painted = watch.WaitFor(kWindows);
    if (state) {
        state->PauseTiming();
    }
    renders = 0;
    for (const velmora::Chart* chart : frame->pChart) {
        renders += chart ? chart->nRendered : 0;
    }
    frame.reset();
    DeleteClosed();
    if (state) {
        state->ResumeTiming();
    }
    return painted;
}

bool EmptyFrameOnce(benchmark::State* state) {
    PaintWatch watch(IsPlainChild);
    auto frame = std::make_unique<QMainWindow>();
    auto* area = new QMdiArea(frame.get());
    frame->setCentralWidget(area);
    for (int i = 0; i < kWindows; ++i) {
        auto* child = new PlainChild(area);
        child->resize(child->sizeHint());
        QMdiSubWindow* sub = area->addSubWindow(child);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->showMaximized();
    }
    area->cascadeSubWindows();
    frame->showMaximized();
    const bool painted = watch.WaitFor(kWindows);
    if (state) {
        state->PauseTiming();
    }
    frame.reset();
    DeleteClosed();
    if (state) {
        state->ResumeTiming();
    }
    return painted;
}

// Milliseconds of one untimed-by-the-library call of `once`: the process's first, cold one.
double TimeOnce(bool (*once)(benchmark::State*)) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = once(nullptr);
    const auto end = std::chrono::steady_clock::now();
    return ok ? std::chrono::duration<double, std::milli>(end - start).count() : 0.0;
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
    velmora::RecordingMessageBox messages;
    for (auto _ : state) {
        if (!StartUpOnce(&state)) {
            state.SkipWithError("not every chart window was painted");
            break;
        }
    }
    state.counters["renders"] = renders;
}

void BM_EmptyMdiFrame(benchmark::State& state) {
    for (auto _ : state) {
        if (!EmptyFrameOnce(&state)) {
            state.SkipWithError("not every window was painted");
            break;
        }
    }
}

void BM_ComputeTasks(benchmark::State& state) {
    velmora::RecordingMessageBox messages;
    for (auto _ : state) {
        velmora::TaskData data;
        data.Compute();
        benchmark::DoNotOptimize(data.y4Chord.data());
    }
}

// Repetitions, iterations and reporting are the flags' (--benchmark_repetitions ...).
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EmptyMdiFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ComputeTasks)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The offscreen platform warns once per window that it keeps no size hints; nothing to measure.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (!text.contains(QStringLiteral("propagateSizeHints"))) {
        std::fprintf(stderr, "%s: %s\n", type == QtWarningMsg ? "warning" : "qt", qPrintable(text));
    }
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    // Repetitions of the benchmarks interleaved, so that a change of the machine's load falls on
    // each alike; a flag given on the command line decides otherwise.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    double coldStartUp = 0.0;
    double coldEmpty = 0.0;
    int coldRenders = 0;
    {
        velmora::RecordingMessageBox messages;
        coldStartUp = TimeOnce(StartUpOnce);
        coldRenders = renders;
        coldEmpty = TimeOnce(EmptyFrameOnce);
    }
    velmora::bench::RunCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::FILE* out = reporter.Tables();
    benchmark::Shutdown();
    const double startUp = reporter.Median("BM_StartUpToFirstFrame") * 1e3;
    const double empty = reporter.Median("BM_EmptyMdiFrame") * 1e3;
    const double compute = reporter.Median("BM_ComputeTasks") * 1e3;
    std::fprintf(
        out,
        "\nStart-up inside the process, offscreen, up to every window's first paint flushed;"
        " medians of the repetitions that ran, cold = the process's first\n\n");
    std::fprintf(out, "| measured | warm (median) | spread | cold (first) |\n|---|---|---|---|\n");
    if (startUp > 0.0) {
        std::fprintf(out,
                     "| start-up to the first frame of all five chart windows | %.2f ms | %s |"
                     " %.2f ms |\n",
                     startUp, reporter.Spread("BM_StartUpToFirstFrame").c_str(), coldStartUp);
    }
    if (empty > 0.0) {
        std::fprintf(out,
                     "| the same main window with five empty MDI windows (peer) | %.2f ms | %s |"
                     " %.2f ms |\n",
                     empty, reporter.Spread("BM_EmptyMdiFrame").c_str(), coldEmpty);
    }
    if (compute > 0.0) {
        std::fprintf(out, "| the task computation alone (34 spline calls) | %.3f ms | %s | - |\n",
                     compute, reporter.Spread("BM_ComputeTasks").c_str());
    }
    if (startUp > 0.0 && empty > 0.0) {
        std::fprintf(out, "\nstart-up = %.2f x the empty frame warm, %.2f x cold\n",
                     startUp / empty, coldEmpty > 0.0 ? coldStartUp / coldEmpty : 0.0);
    }
    if (startUp > 0.0 && compute > 0.0) {
        std::fprintf(out, "task computation: %.1f %% of the start-up\n", 100.0 * compute / startUp);
    }
    std::fprintf(out, "renders per start-up (five charts; goal: 5): cold %d, warm %d\n",
                 coldRenders, renders);
    return 0;
}
