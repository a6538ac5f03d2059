// Start-up of the program offscreen: from the main frame's construction to the first presented
// frame of all five chart windows (the task computation, five charts created and drawn, the
// cascade, the frame shown and every chart window painted). Peers in the same run: the same
// frame of five empty MDI windows, and the task computation alone.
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

void BM_StartUpToFirstFrame(benchmark::State& state) {
    velmora::RecordingMessageBox messages;
    for (auto _ : state) {
        PaintWatch watch(IsChartHost);
        auto frame = std::make_unique<velmora::CMainFrame>();
        frame->LoadFrame();
        frame->showMaximized();
        if (!watch.WaitFor(kWindows)) {
            state.SkipWithError("not every chart window was painted");
            break;
        }
        state.PauseTiming();
        frame.reset();
        DeleteClosed();
        state.ResumeTiming();
    }
}

void BM_EmptyMdiFrame(benchmark::State& state) {
    for (auto _ : state) {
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
        if (!watch.WaitFor(kWindows)) {
            state.SkipWithError("not every window was painted");
            break;
        }
        state.PauseTiming();
        frame.reset();
        DeleteClosed();
        state.ResumeTiming();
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

BENCHMARK(BM_StartUpToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EmptyMdiFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ComputeTasks)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Prints the results as usual and keeps the medians for the ratios.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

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
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto& m = reporter.medians;
    if (m.count("BM_StartUpToFirstFrame") && m.count("BM_EmptyMdiFrame") &&
        m.count("BM_ComputeTasks")) {
        const double startUp = m.at("BM_StartUpToFirstFrame");
        std::printf("start-up to the first frame of all five windows: median %.2f ms\n", startUp);
        std::printf("  = %.2f x the same frame with five empty windows (%.2f ms)\n",
                    startUp / m.at("BM_EmptyMdiFrame"), m.at("BM_EmptyMdiFrame"));
        std::printf("  of which the task computation: %.3f ms (%.1f %%)\n", m.at("BM_ComputeTasks"),
                    100.0 * m.at("BM_ComputeTasks") / startUp);
    }
    return 0;
}
