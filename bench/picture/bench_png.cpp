// Writing a chart's PNG, beside the library writer velmora-render used before, in the same run:
// the Task N chart at 1920 x 1080, rendered once before timing. The measured step starts with
// the first byte of the file and stops when the whole PNG (signature to IEND) is in memory: no
// rendering, no file system. "Cold" pushes the picture out of the caches before each step (a
// 64 MiB write, not timed); warm steps follow one another on the same picture.
//
// Honours the standard flags; without --benchmark_repetitions it runs 7, interleaved at random,
// and the ratio table is computed from the medians of whatever ran.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/png_encoder.h"
#include "run_collector.h"
#include "tasks/task_data.h"
#include "tools/task_picture.h"

namespace {

using velmora::PngEncoder;
using velmora::TaskData;
using velmora::TaskPicture;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kDefaultRepetitions = 7;
constexpr std::size_t kEvictBytes = std::size_t{64} << 20;

const QImage& Surface(int task) {
    static const TaskData data = [] {
        TaskData d;
        d.Compute();
        return d;
    }();
    static std::map<int, std::unique_ptr<TaskPicture>> pictures;
    auto& p = pictures[task];
    if (!p) {
        p = std::make_unique<TaskPicture>(data, task, kWidth, kHeight);
        p->Render();
    }
    return p->Image();
}

std::size_t Encode(const QImage& image, std::vector<std::uint8_t>* out) {
    out->clear();
    const auto sink = [out](const std::uint8_t* bytes, std::size_t size) {
        out->insert(out->end(), bytes, bytes + size);
        return true;
    };
    PngEncoder::Write(sink, image.constBits(), image.bytesPerLine(), image.width(), image.height());
    return out->size();
}

void Evict() {
    static std::vector<unsigned char> scratch(kEvictBytes);
    std::memset(scratch.data(), static_cast<int>(scratch[0] + 1), scratch.size());
    benchmark::ClobberMemory();
}

void BM_PngEncoder(benchmark::State& state) {
    const QImage& image = Surface(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> out;
    out.reserve(std::size_t{1} << 20);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = Encode(image, &out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_PngEncoderCold(benchmark::State& state) {
    const QImage& image = Surface(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> out;
    out.reserve(std::size_t{1} << 20);
    for (auto _ : state) {
        state.PauseTiming();
        Evict();
        state.ResumeTiming();
        Encode(image, &out);
        benchmark::DoNotOptimize(out.data());
    }
}

// The peer: Qt's PNG writer with its defaults (libpng's adaptive filters, zlib level 6).
void BM_QtPngWriter(benchmark::State& state) {
    const QImage& image = Surface(static_cast<int>(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.write(image);
        bytes = buffer.size();
        benchmark::DoNotOptimize(buffer.data().constData());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_PngEncoder)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngEncoderCold)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtPngWriter)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    std::vector<std::string> added{"--benchmark_enable_random_interleaving=true"};
    const bool repetitionsGiven = std::any_of(argv + 1, argv + argc, [](const char* a) {
        return std::strncmp(a, "--benchmark_repetitions", 23) == 0;
    });
    if (!repetitionsGiven) {
        added.push_back("--benchmark_repetitions=" + std::to_string(kDefaultRepetitions));
    }
    std::vector<char*> args(argv, argv + argc);
    for (std::string& a : added) {
        args.insert(args.begin() + 1, a.data());
    }
    int benchArgc = static_cast<int>(args.size());
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data())) {
        return 1;
    }
    velmora::bench::RunCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::FILE* out = reporter.Tables();
    const auto ms = [&reporter](const std::string& name) { return reporter.Median(name) * 1e3; };

    std::fprintf(out, "\nPNG of a %d x %d chart into memory, medians (ms)\n", kWidth, kHeight);
    std::fprintf(out, "%-6s %12s %12s %8s\n", "task", "encoder", "Qt writer", "ratio");
    for (int task : {0, 1, 4}) {
        const double ours = ms("BM_PngEncoder/" + std::to_string(task));
        const double peer = ms("BM_QtPngWriter/" + std::to_string(task));
        if (ours > 0 && peer > 0) {
            std::fprintf(out, "%-6d %12.3f %12.3f %8.3f\n", task, ours, peer, ours / peer);
        }
    }
    const double cold = ms("BM_PngEncoderCold/1");
    const double warm = ms("BM_PngEncoder/1");
    if (cold > 0 && warm > 0) {
        std::fprintf(out, "task 1 cold %.3f ms, warm %.3f ms\n", cold, warm);
    }
    return 0;
}
