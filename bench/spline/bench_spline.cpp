// iis3r and iis4r beside the plain pass-by-pass routines, GSL's natural cubic spline and the
// floor that bounds each, on the same data in one run; the ratio tables follow the usual output.
//
// Measured steps, per iteration:
// - warm iis3r / plain iis3r / gsl_spline_init: one call on the same nodes into outputs already
//   sized by an earlier call, the data in whatever cache the previous call left it; from the call
//   to its return.
// - warm iis4r / plain iis4r / gsl_spline_eval over every point (accelerator reset first, the
//   values stored into YL): one pass over the points into a YL already sized; from the call (the
//   reset) to the return (the last value stored).
// - cold: the same call on fresh, empty outputs (their pages handed back to the system first, so
//   resizing faults in new ones) after a 64 MB read has evicted the inputs from the caches; timed
//   by hand from just before the call to just after it, the preparation and the freeing outside.
//   GSL's cold step is gsl_spline_alloc + gsl_spline_init, and for evaluation a fresh YL of m
//   values (as iis4r's resize makes) + the pass.
// - chain floor: SweepFloor::Run, the sweep's two dependent chains alone (see sweep_floor.h).
// - stream floor: YL[i] = XL[i] - x_0 over all points into the same YL: the reads and writes any
//   evaluation into YL does; cold, it starts with resizing a fresh YL, as iis4r must.
// Defaults (only where the flag is not given): 5 repetitions, 9 at 10^6 nodes and beyond, with a
// minimum of 0.1 s per repetition, 0.3 s at the large sizes. Cold benchmarks run a fixed number of
// iterations per repetition, each after its own eviction. --peer_first runs GSL before ours at
// each size (the order otherwise is ours, plain, GSL, floor).
#include <gsl/gsl_errno.h>
#include <gsl/gsl_spline.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "cold_start.h"
#include "ratio_reporter.h"
#include "reference_spline.h"
#include "spline/library_error.h"
#include "spline/spline.h"
#include "spline_dataset.h"
#include "sweep_floor.h"
#include "tasks/task_data.h"

namespace {

using velmora::bench::DatasetFor;
using velmora::bench::Figure;
using velmora::bench::RatioReporter;
using velmora::bench::Routine;
using velmora::bench::Side;
using velmora::bench::Size;
using velmora::bench::SplineDataset;
using velmora::bench::StartCold;
using Vec = std::vector<double>;
using Clock = std::chrono::steady_clock;

constexpr std::array<std::size_t, 5> kBuildNodes = {18, 1000, 100000, 1000000, 10000000};
// Evaluations: the points (the nodes follow) and the points to an interval. The tasks' density in
// the caches (Task 0's 18 nodes, then as many points as a picture's curve could hold), the
// sparser one at the same size, and beyond, the large ones the floor goal is about.
struct EvalCase {
    std::size_t points;
    std::size_t perInterval;
    bool floorGoal;
};
constexpr std::array<EvalCase, 5> kEvalCases = {{{1700, 100, false},
                                                 {100000, 100, false},
                                                 {100000, 10, false},
                                                 {1000000, 10, true},
                                                 {10000000, 10, true}}};
constexpr std::array<double, 4> kNaturalEnds = {0, 0, 0, 0};
constexpr int kHeapBlockLimit = 1 << 29;
constexpr std::size_t kLargeFrom = 1000000;
constexpr int kRepetitions = 5;
constexpr int kLargeRepetitions = 9;
constexpr double kMinTime = 0.1;
constexpr double kLargeMinTime = 0.3;

constexpr std::size_t kFewItems = 2000;

// Cold iterations per repetition: each costs an eviction, so few at the large sizes.
int ColdIterations(std::size_t items) {
    return items <= kFewItems ? 20 : items < kLargeFrom ? 5 : 1;
}

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BuildOurs(benchmark::State& state, std::size_t n, std::size_t per) {
    SplineDataset& d = DatasetFor(n, per);
    for (auto _ : state) {
        velmora::iis3r(&d.X, d.Y, kNaturalEnds, d.B, d.C, d.D);
        benchmark::ClobberMemory();
    }
}

void BuildPlain(benchmark::State& state, std::size_t n, std::size_t per) {
    SplineDataset& d = DatasetFor(n, per);
    Vec B = d.B, C = d.C, D = d.D;
    for (auto _ : state) {
        velmora::reference::iis3r(&d.X, d.Y, kNaturalEnds, B, C, D);
        benchmark::ClobberMemory();
    }
}

void BuildGsl(benchmark::State& state, std::size_t n, std::size_t per) {
    SplineDataset& d = DatasetFor(n, per);
    for (auto _ : state) {
        gsl_spline_init(d.spline, d.X.data(), d.Y.data(), n);
        benchmark::ClobberMemory();
    }
}

void BuildFloor(benchmark::State& state, std::size_t n, std::size_t per) {
    SplineDataset& d = DatasetFor(n, per);
    velmora::bench::SweepFloor floor(d.X, d.Y);
    for (auto _ : state) {
        benchmark::DoNotOptimize(floor.Run());
    }
}

// The vector forms, which the span overloads would otherwise make ambiguous.
using Routine3 = void (*)(const Vec*, const Vec&, const std::array<double, 4>&, Vec&, Vec&, Vec&);
using Routine4 = void (*)(const Vec*, const Vec&, const Vec&, const Vec&, const Vec&, const Vec&,
                          Vec&);

void BuildCold(benchmark::State& state, std::size_t n, Routine3 routine) {
    SplineDataset& d = DatasetFor(n, 0);
    for (auto _ : state) {
        Vec B, C, D;
        StartCold();
        const Clock::time_point start = Clock::now();
        routine(&d.X, d.Y, kNaturalEnds, B, C, D);
        benchmark::ClobberMemory();
        state.SetIterationTime(Seconds(start));
    }
}

void BuildOursCold(benchmark::State& state, std::size_t n, std::size_t) {
    BuildCold(state, n, velmora::iis3r);
}

void BuildPlainCold(benchmark::State& state, std::size_t n, std::size_t) {
    BuildCold(state, n, velmora::reference::iis3r);
}

void BuildGslCold(benchmark::State& state, std::size_t n, std::size_t per) {
    SplineDataset& d = DatasetFor(n, per);
    for (auto _ : state) {
        StartCold();
        const Clock::time_point start = Clock::now();
        gsl_spline* spline = gsl_spline_alloc(gsl_interp_cspline, n);
        gsl_spline_init(spline, d.X.data(), d.Y.data(), n);
        benchmark::ClobberMemory();
        state.SetIterationTime(Seconds(start));
        gsl_spline_free(spline);
    }
}

void EvalGslInto(const SplineDataset& d, Vec& YL) {
    gsl_interp_accel_reset(d.accel);
    double* out = YL.data();
    for (double x : d.XL) {
        *out++ = gsl_spline_eval(d.spline, x, d.accel);
    }
}

void StreamInto(const SplineDataset& d, Vec& YL) {
    const double x0 = d.X[0];
    const double* in = d.XL.data();
    double* out = YL.data();
    for (std::size_t i = 0; i < d.XL.size(); ++i) {
        out[i] = in[i] - x0;
    }
}

void EvalOurs(benchmark::State& state, std::size_t n, std::size_t per) {
    SplineDataset& d = DatasetFor(n, per);
    for (auto _ : state) {
        velmora::iis4r(&d.X, d.Y, d.B, d.C, d.D, d.XL, d.YL);
        benchmark::ClobberMemory();
    }
}

void EvalPlain(benchmark::State& state, std::size_t n, std::size_t per) {
    SplineDataset& d = DatasetFor(n, per);
    for (auto _ : state) {
        velmora::reference::iis4r(&d.X, d.Y, d.B, d.C, d.D, d.XL, d.YL);
        benchmark::ClobberMemory();
    }
}

void EvalGsl(benchmark::State& state, std::size_t n, std::size_t per) {
    SplineDataset& d = DatasetFor(n, per);
    for (auto _ : state) {
        EvalGslInto(d, d.YL);
        benchmark::ClobberMemory();
    }
}

void EvalFloor(benchmark::State& state, std::size_t n, std::size_t per) {
    SplineDataset& d = DatasetFor(n, per);
    for (auto _ : state) {
        StreamInto(d, d.YL);
        benchmark::ClobberMemory();
    }
}

void EvalCold(benchmark::State& state, std::size_t n, std::size_t per, Routine4 routine) {
    SplineDataset& d = DatasetFor(n, per);
    for (auto _ : state) {
        Vec YL;
        StartCold();
        const Clock::time_point start = Clock::now();
        routine(&d.X, d.Y, d.B, d.C, d.D, d.XL, YL);
        benchmark::ClobberMemory();
        state.SetIterationTime(Seconds(start));
    }
}

void EvalOursCold(benchmark::State& state, std::size_t n, std::size_t per) {
    EvalCold(state, n, per, velmora::iis4r);
}

void EvalPlainCold(benchmark::State& state, std::size_t n, std::size_t per) {
    EvalCold(state, n, per, velmora::reference::iis4r);
}

void EvalGslCold(benchmark::State& state, std::size_t n, std::size_t per) {
    SplineDataset& d = DatasetFor(n, per);
    for (auto _ : state) {
        StartCold();
        const Clock::time_point start = Clock::now();
        Vec YL(d.XL.size());
        EvalGslInto(d, YL);
        benchmark::ClobberMemory();
        state.SetIterationTime(Seconds(start));
    }
}

void EvalFloorCold(benchmark::State& state, std::size_t n, std::size_t per) {
    SplineDataset& d = DatasetFor(n, per);
    for (auto _ : state) {
        Vec YL;
        StartCold();
        const Clock::time_point start = Clock::now();
        YL.resize(d.XL.size());
        StreamInto(d, YL);
        benchmark::ClobberMemory();
        state.SetIterationTime(Seconds(start));
    }
}

void ComputeTasks(benchmark::State& state) {
    for (auto _ : state) {
        velmora::TaskData data;
        data.Compute();
        benchmark::DoNotOptimize(data.y4Chord.data());
    }
}

bool FlagGiven(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) {
            return true;
        }
    }
    return false;
}

// Removes our own flag, which Google Benchmark does not know, and says whether it was there.
bool TakeFlag(int& argc, char** argv, const char* flag) {
    bool found = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0) {
            found = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return found;
}

struct Defaults {
    bool repetitions;
    bool minTime;
};

// "18", "1e6": powers of ten from a thousand up as 1eK, so that no size's name holds another's
// ("1000000" would also select "10000000" in a filter).
std::string SizeText(std::size_t v) {
    std::size_t power = 0;
    std::size_t rest = v;
    while (rest >= 10 && rest % 10 == 0) {
        rest /= 10;
        ++power;
    }
    return rest == 1 && power >= 3 ? "1e" + std::to_string(power) : std::to_string(v);
}

using Fn = void (*)(benchmark::State&, std::size_t, std::size_t);

void Register(RatioReporter& reporter, const Defaults& defaults, const char* name, Fn fn,
              const Figure& figure) {
    const std::string full =
        std::string(name) + (figure.cold ? "/cold/" : "/warm/") + figure.size.label;
    const std::size_t nodes = figure.size.nodes;
    const std::size_t per = figure.size.perInterval;
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(
        full.c_str(), [fn, nodes, per](benchmark::State& state) { fn(state, nodes, per); });
    const std::size_t items = figure.routine == Routine::Eval ? figure.size.points : nodes;
    const bool large = items >= kLargeFrom;
    if (defaults.repetitions) {
        b->Repetitions(large && !figure.cold ? kLargeRepetitions : kRepetitions);
    }
    if (figure.cold) {
        b->UseManualTime()->Iterations(ColdIterations(items));
    } else {
        b->UseRealTime();
        if (defaults.minTime) {
            b->MinTime(large ? kLargeMinTime : kMinTime);
        }
    }
    reporter.Add(full, figure);
}

struct Variant {
    const char* name;
    Fn warm;
    Fn cold;
    Side side;
};

// Every variant of a routine at one size, warm then cold; GSL first with --peer_first.
void RegisterSize(RatioReporter& reporter, const Defaults& defaults,
                  const std::array<Variant, 4>& variants, Routine routine, const Size& size,
                  bool peerFirst) {
    std::array<const Variant*, 4> order = {&variants[0], &variants[1], &variants[2], &variants[3]};
    if (peerFirst) {
        std::swap(order[0], order[2]);
    }
    for (bool cold : {false, true}) {
        for (const Variant* v : order) {
            if (Fn fn = cold ? v->cold : v->warm) {
                Register(reporter, defaults, v->name, fn, {routine, v->side, cold, size});
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    velmora::SetLibraryErrorHandler([](const velmora::LibraryError&) {});
    // gsl_spline_init allocates and frees its tridiagonal workspace on every call; served by
    // fresh mmap pages each time, those blocks would double GSL's warm time with page faults.
    // Keeping freed memory in the heap measures the peer at its best; the cold benchmarks hand
    // it back explicitly.
    mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, 2 * kHeapBlockLimit);
    gsl_set_error_handler_off();
    const bool peerFirst = TakeFlag(argc, argv, "--peer_first");
    const Defaults defaults{!FlagGiven(argc, argv, "--benchmark_repetitions"),
                            !FlagGiven(argc, argv, "--benchmark_min_time")};
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }

    RatioReporter reporter;
    const std::array<Variant, 4> build = {{{"iis3r", BuildOurs, BuildOursCold, Side::Ours},
                                           {"plain_iis3r", BuildPlain, BuildPlainCold, Side::Plain},
                                           {"gsl_spline_init", BuildGsl, BuildGslCold, Side::Gsl},
                                           {"chain_floor", BuildFloor, nullptr, Side::Floor}}};
    const std::array<Variant, 4> eval = {{{"iis4r", EvalOurs, EvalOursCold, Side::Ours},
                                          {"plain_iis4r", EvalPlain, EvalPlainCold, Side::Plain},
                                          {"gsl_spline_eval", EvalGsl, EvalGslCold, Side::Gsl},
                                          {"stream_floor", EvalFloor, EvalFloorCold, Side::Floor}}};
    for (std::size_t n : kBuildNodes) {
        RegisterSize(reporter, defaults, build, Routine::Build,
                     {"n:" + SizeText(n), n, 0, 0, false}, peerFirst);
    }
    for (const EvalCase& c : kEvalCases) {
        const std::size_t nodes = c.points / c.perInterval + 1;
        const std::string label =
            "points:" + SizeText(c.points) + "/per:" + std::to_string(c.perInterval);
        RegisterSize(
            reporter, defaults, eval, Routine::Eval,
            {label, nodes, SplineDataset::Points(nodes, c.perInterval), c.perInterval, c.floorGoal},
            peerFirst);
    }
    benchmark::internal::Benchmark* tasks =
        benchmark::RegisterBenchmark("TaskData::Compute", ComputeTasks)->UseRealTime();
    if (defaults.repetitions) {
        tasks->Repetitions(kRepetitions);
    }
    if (defaults.minTime) {
        tasks->MinTime(kMinTime);
    }
    reporter.Add("TaskData::Compute",
                 {Routine::Tasks, Side::Ours, false, {"tasks", 1, 0, 0, false}});

    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTables();
    benchmark::Shutdown();
    return 0;
}
