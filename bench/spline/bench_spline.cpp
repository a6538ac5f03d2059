// iis3r and iis4r beside the natural cubic spline of GSL on the same data, in one run, with the
// ratio ours/GSL of the median time per node (construction) and per point (evaluation).
#include <gsl/gsl_errno.h>
#include <gsl/gsl_spline.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/message_box.h"
#include "spline/spline.h"
#include "tasks/task_data.h"

namespace {

using velmora::iis3r;
using velmora::iis4r;

using Vec = std::vector<double>;

constexpr std::array<std::size_t, 5> kSizes = {18, 1000, 100000, 1000000, 10000000};
// Points per interval as the tasks use them; the largest size takes fewer, since 100 points per
// interval would need 16 GB for the points and their values.
constexpr std::size_t kTaskPointsPerInterval = 100;
constexpr std::size_t kLargePointsPerInterval = 10;
constexpr std::size_t kLargeSize = 10000000;
constexpr std::array<double, 4> kNaturalEnds = {0, 0, 0, 0};
constexpr int kHeapBlockLimit = 1 << 29;

std::size_t PointsPerInterval(std::size_t n) {
    return n >= kLargeSize ? kLargePointsPerInterval : kTaskPointsPerInterval;
}

// Nodes at random increasing abscissas; the evaluation points fill every interval evenly and in
// increasing order, ending on the last node, as the tasks' grids do.
struct Dataset {
    explicit Dataset(std::size_t count) : n(count) {
        std::mt19937_64 rng(count);
        std::uniform_real_distribution<double> step(0.5, 1.5);
        std::uniform_real_distribution<double> value(-1.0, 1.0);
        X.resize(n);
        Y.resize(n);
        double x = 0;
        for (std::size_t k = 0; k < n; ++k) {
            X[k] = x;
            Y[k] = std::sin(x) + 0.1 * value(rng);
            x += step(rng);
        }
        const std::size_t per = PointsPerInterval(n);
        XL.reserve(1 + per * (n - 1));
        XL.push_back(X[0]);
        for (std::size_t k = 1; k < n; ++k) {
            for (std::size_t j = 1; j <= per; ++j) {
                XL.push_back(X[k - 1] + ((X[k] - X[k - 1]) * static_cast<double>(j)) /
                                            static_cast<double>(per));
            }
            XL.back() = X[k];
        }
        YL.resize(XL.size());
        iis3r(&X, Y, kNaturalEnds, B, C, D);
        spline = gsl_spline_alloc(gsl_interp_cspline, n);
        accel = gsl_interp_accel_alloc();
        gsl_spline_init(spline, X.data(), Y.data(), n);
    }
    ~Dataset() {
        gsl_interp_accel_free(accel);
        gsl_spline_free(spline);
    }
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    std::size_t n;
    Vec X, Y, B, C, D, XL, YL;
    gsl_spline* spline = nullptr;
    gsl_interp_accel* accel = nullptr;
};

// One dataset at a time: the benchmarks run size by size, and the largest needs about 2 GB.
Dataset& DataFor(std::size_t n) {
    static std::unique_ptr<Dataset> current;
    if (!current || current->n != n) {
        current.reset();
        current = std::make_unique<Dataset>(n);
    }
    return *current;
}

void BuildOurs(benchmark::State& state, std::size_t n) {
    Dataset& d = DataFor(n);
    for (auto _ : state) {
        iis3r(&d.X, d.Y, kNaturalEnds, d.B, d.C, d.D);
        benchmark::DoNotOptimize(d.B.data());
        benchmark::ClobberMemory();
    }
}

void BuildGsl(benchmark::State& state, std::size_t n) {
    Dataset& d = DataFor(n);
    for (auto _ : state) {
        gsl_spline_init(d.spline, d.X.data(), d.Y.data(), n);
        benchmark::ClobberMemory();
    }
}

void EvalOurs(benchmark::State& state, std::size_t n) {
    Dataset& d = DataFor(n);
    for (auto _ : state) {
        iis4r(&d.X, d.Y, d.B, d.C, d.D, d.XL, d.YL);
        benchmark::DoNotOptimize(d.YL.data());
        benchmark::ClobberMemory();
    }
}

void EvalGsl(benchmark::State& state, std::size_t n) {
    Dataset& d = DataFor(n);
    for (auto _ : state) {
        gsl_interp_accel_reset(d.accel);
        double* out = d.YL.data();
        for (double x : d.XL) {
            *out++ = gsl_spline_eval(d.spline, x, d.accel);
        }
        benchmark::DoNotOptimize(d.YL.data());
        benchmark::ClobberMemory();
    }
}

void ComputeTasks(benchmark::State& state) {
    for (auto _ : state) {
        velmora::TaskData data;
        data.Compute();
        benchmark::DoNotOptimize(data.y4Chord.data());
    }
}

enum class Kind { Build, Eval, Tasks };

struct Entry {
    Kind kind;
    bool ours;
    std::size_t n;
    double items;  // nodes or points per iteration; 1 for the tasks
};

// Prints the usual console lines and keeps each benchmark's median time per item.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::map<std::string, Entry> entries) : entries_(std::move(entries)) {}

    // Shows only the medians; keeps each benchmark's median time per item, computed from the
    // repetitions, which arrive one by one before their aggregates.
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            std::vector<double>& times = times_[run.run_name.function_name];
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
            }
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                shown.push_back(run);
                Record(run.run_name.function_name, times);
            }
        }
        if (!shown.empty()) {
            ConsoleReporter::ReportRuns(shown);
        }
    }

    void PrintRatios() const {
        std::printf("\nMedian ns per node (iis3r) and per point (iis4r), ours beside GSL\n");
        std::printf("%-6s %10s %10s %10s %8s\n", "", "n", "ours", "GSL", "ours/GSL");
        for (Kind kind : {Kind::Build, Kind::Eval}) {
            for (std::size_t n : kSizes) {
                const auto ours = perItem_.find({static_cast<int>(kind), true, n});
                const auto gsl = perItem_.find({static_cast<int>(kind), false, n});
                if (ours == perItem_.end() || gsl == perItem_.end()) {
                    continue;
                }
                std::printf("%-6s %10zu %10.3f %10.3f %8.3f\n",
                            kind == Kind::Build ? "iis3r" : "iis4r", n, ours->second, gsl->second,
                            ours->second / gsl->second);
            }
        }
        const auto tasks = perItem_.find({static_cast<int>(Kind::Tasks), true, 0});
        if (tasks != perItem_.end()) {
            std::printf("TaskData::Compute: %.1f us\n", tasks->second / 1e3);
        }
    }

private:
    void Record(const std::string& name, std::vector<double> times) {
        const auto entry = entries_.find(name);
        if (times.empty() || entry == entries_.end()) {
            return;
        }
        std::sort(times.begin(), times.end());
        const std::size_t mid = times.size() / 2;
        const double median =
            times.size() % 2 == 1 ? times[mid] : 0.5 * (times[mid - 1] + times[mid]);
        const Entry& e = entry->second;
        perItem_[{static_cast<int>(e.kind), e.ours, e.n}] = median * 1e9 / e.items;
    }

    std::map<std::string, Entry> entries_;
    std::map<std::string, std::vector<double>> times_;
    std::map<std::tuple<int, bool, std::size_t>, double> perItem_;
};

benchmark::internal::Benchmark* Configure(benchmark::internal::Benchmark* b, std::size_t n) {
    // Few repetitions at the large sizes: each iteration there streams hundreds of megabytes.
    const int repetitions = n >= 1000000 ? 3 : 5;
    return b
        ->Repetitions(repetitions)

        ->UseRealTime()
        ->MinTime(n >= 1000000 ? 0.2 : 0.1);
}

}  // namespace

int main(int argc, char** argv) {
    velmora::SetMessageBoxSink([](const std::string&) {});
    // gsl_spline_init allocates and frees its tridiagonal workspace on every call; served by
    // fresh mmap pages each time, those blocks would double GSL's time with page faults. Keeping
    // freed memory in the heap measures the peer at its best.
    mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, 2 * kHeapBlockLimit);
    gsl_set_error_handler_off();
    benchmark::Initialize(&argc, argv);

    std::map<std::string, Entry> entries;
    const auto add = [&](const char* routine, auto fn, Kind kind, bool ours, std::size_t n) {
        const double items = kind == Kind::Build
                                 ? static_cast<double>(n)
                                 : 1.0 + static_cast<double>(PointsPerInterval(n) * (n - 1));
        char name[64];
        std::snprintf(name, sizeof name, "%s/%zu", routine, n);
        Configure(benchmark::RegisterBenchmark(name, fn, n), n);
        entries[name] = {kind, ours, n, items};
    };
    for (std::size_t n : kSizes) {
        add("iis3r", BuildOurs, Kind::Build, true, n);
        add("gsl_spline_init", BuildGsl, Kind::Build, false, n);
        add("iis4r", EvalOurs, Kind::Eval, true, n);
        add("gsl_spline_eval", EvalGsl, Kind::Eval, false, n);
    }
    Configure(benchmark::RegisterBenchmark("TaskData::Compute", ComputeTasks), 0);
    entries["TaskData::Compute"] = {Kind::Tasks, true, 0, 1};

    RatioReporter reporter(std::move(entries));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
