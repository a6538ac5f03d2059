// Opening a node file of 10^6 rows and showing its chart, beside parsing the same file with
// std::from_chars alone plus one iis3r call, in the same run; the ratio follows the usual output
// (goal: at most 2).
//
// What each measured step covers, from its start to its stop (the file in the page cache, as a
// file just written or opened before is):
// - BM_OpenAndShow: ReadNodeFile on the file (read, every row checked and parsed), the spline
//   checked and computed (iis3r), its curve evaluated on the drawing grid (iis4r; one point an
//   interval at this size, the nodes themselves), the user chart configured, its 1280 x 800
//   surface made and fitted, and the first picture rendered: what Spline > Open Nodes does after
//   its file dialog, with the window's surface for a window. Stops when the picture is finished.
// - BM_FromCharsAndIis3r: the file read into memory (one fread), each row's two numbers read with
//   std::from_chars straight after each other into two vectors with room for every row, then one
//   iis3r with natural ends on them: no check of the text, of the rows or of the spline.
// The first BM_OpenAndShow of the process is timed on its own before the benchmarks, as the cold
// figure (fonts, the text boxes and circle stamps, fresh heap pages). Defaults, where the flags do
// not say otherwise: 9 repetitions, interleaved.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "../benchmark_defaults.h"
#include "run_collector.h"
#include "taskcharts/user_chart_windows.h"
#include "app/user_spline_texts.h"
#include "node_file_dataset.h"
#include "spline/spline.h"
#include "tools/task_picture.h"
#include "userspline/node_file_reader.h"
#include "userspline/user_spline_plot.h"

namespace {

using velmora::bench::NodeFileFor;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kRows = 1000000;
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// The whole step; false when something failed.
bool OpenAndShow(const std::string& path, const velmora::UserChartLegends& legends) {
    using namespace velmora;
    UserSpline spline;
    if (ReadNodeFile(path, &spline).has_value()) {
        return false;
    }
    UserSplinePlot plot;
    if (plot.Compute(std::move(spline)).has_value()) {
        return false;
    }
    TaskPicture picture([&](Chart& chart) { ConfigureUserChart(chart, plot, legends); },
                        kUserChartIndex, kWidth, kHeight);
    picture.Render();
    benchmark::DoNotOptimize(picture.Image().constBits());
    return picture.Ok();
}

void BM_OpenAndShow(benchmark::State& state) {
    const std::string& path = NodeFileFor(kRows).csv;
    const velmora::UserChartLegends legends = velmora::UserChartLegendTexts();
    for (auto _ : state) {
        if (!OpenAndShow(path, legends)) {
            state.SkipWithError("the node file did not open");
            return;
        }
    }
}

bool ParseAndBuild(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        return false;
    }
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    std::string text(static_cast<std::size_t>(size), '\0');
    const bool read = std::fread(text.data(), 1, text.size(), f) == text.size();
    std::fclose(f);
    if (!read) {
        return false;
    }
    std::vector<double> x, y;
    x.reserve(text.size() / 4 + 1);
    y.reserve(text.size() / 4 + 1);
    const char* p = text.data() + text.find('\n') + 1;  // after the header
    const char* end = text.data() + text.size();
    while (p < end) {
        double a = 0;
        double b = 0;
        const auto first = std::from_chars(p, end, a);
        const auto second = std::from_chars(first.ptr + 1, end, b);
        if (first.ec != std::errc() || second.ec != std::errc()) {
            return false;
        }
        x.push_back(a);
        y.push_back(b);
        p = second.ptr + 1;
    }
    std::vector<double> B, C, D;
    velmora::iis3r(&x, y, std::array<double, 4>{0, 0, 0, 0}, B, C, D);
    benchmark::DoNotOptimize(D.data());
    return x.size() == kRows;
}

void BM_FromCharsAndIis3r(benchmark::State& state) {
    const std::string& path = NodeFileFor(kRows).csv;
    for (auto _ : state) {
        if (!ParseAndBuild(path)) {
            state.SkipWithError("the peer could not read the file");
            return;
        }
    }
}

BENCHMARK(BM_OpenAndShow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FromCharsAndIis3r)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    if (!velmora::bench::InitializeWithDefaults(
            argc, argv,
            {"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true"})) {
        return 1;
    }
    const std::string& path = NodeFileFor(kRows).csv;
    const Clock::time_point start = Clock::now();
    const bool opened = OpenAndShow(path, velmora::UserChartLegendTexts());
    const double cold = std::chrono::duration<double>(Clock::now() - start).count();

    velmora::bench::RunCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ours = reporter.Median("BM_OpenAndShow");
    const double peer = reporter.Median("BM_FromCharsAndIis3r");
    std::fprintf(reporter.Tables(), "\nOpening a node file of %zu rows and showing its chart (medians)\n", kRows);
    if (ours > 0) {
        std::fprintf(reporter.Tables(), "  open and show (first picture)     %9.1f ms  %s\n", ours * 1e3,
                    reporter.Spread("BM_OpenAndShow").c_str());
    }
    if (peer > 0) {
        std::fprintf(reporter.Tables(), "  from_chars parse + one iis3r      %9.1f ms  %s\n", peer * 1e3,
                    reporter.Spread("BM_FromCharsAndIis3r").c_str());
    }
    if (opened) {
        std::fprintf(reporter.Tables(), "  cold: the process's first open    %9.1f ms\n", cold * 1e3);
    }
    if (ours > 0 && peer > 0) {
        std::fprintf(reporter.Tables(), "  ratio %.2f (goal: at most 2)\n", ours / peer);
    }
    return 0;
}
