// The routines after iis4r beside the library's own peers and GSL's, on the same data in one run:
// ii24r (periodic) and ii25r (not-a-knot) per node beside iis3r and GSL's cspline_periodic and
// cspline; ii26r, ii27r and ii28r per point beside iis4r and GSL's eval_deriv, eval_deriv2 and
// eval_integ; and the integral over all the nodes per node. The ratio tables follow the usual
// output.
//
// Data: n nodes at random increasing abscissas (steps in [0.5, 1.5]) with values near a sine,
// the last value equal to the first, so that every construction takes the same nodes; points 100
// to an interval in increasing order, ending on the last node, as the tasks' grids are.
// Measured steps, per iteration:
// - warm construction: one call on the same nodes into outputs sized by an earlier call; GSL:
//   gsl_spline_init on a spline allocated beforehand. From the call to its return.
// - warm evaluation: one pass over all m points into values already sized; ii28r gives the m - 1
//   integrals between neighbouring points, GSL the same m - 1 calls of gsl_spline_eval_integ;
//   GSL's accelerator is reset first. From the call (the reset) to the last value stored.
// - whole integral: ii28r over the two end nodes, gsl_spline_eval_integ from x_0 to x_(n-1);
//   per node.
// - cold: the same call on fresh, empty outputs (their pages handed back first) after a 64 MB read
//   has evicted the inputs; timed by hand from just before the call to just after it. GSL's cold
//   construction includes gsl_spline_alloc, its cold evaluation a fresh vector of values.
// Defaults (only where the flag is not given): 5 repetitions with a minimum of 0.1 s each; cold
// benchmarks run a fixed number of iterations per repetition, each after its own eviction.
#include <gsl/gsl_errno.h>
#include <gsl/gsl_spline.h>
#include <malloc.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "cold_start.h"
#include "run_collector.h"
#include "spline/library_error.h"
#include "spline/spline.h"

namespace {

using velmora::bench::StartCold;
using Vec = std::vector<double>;
using Clock = std::chrono::steady_clock;

constexpr std::array<std::size_t, 2> kSizes = {1000, 100000};
constexpr std::size_t kPointsPerInterval = 100;
constexpr std::array<double, 4> kNaturalEnds = {0, 0, 0, 0};
constexpr int kHeapBlockLimit = 1 << 29;
constexpr int kRepetitions = 5;
constexpr double kMinTime = 0.1;

struct GslSpline {
    gsl_spline* spline;
    GslSpline(const gsl_interp_type* type, const Vec& X, const Vec& Y)
        : spline(gsl_spline_alloc(type, X.size())) {
        gsl_spline_init(spline, X.data(), Y.data(), X.size());
    }
    ~GslSpline() { gsl_spline_free(spline); }
    GslSpline(const GslSpline&) = delete;
    GslSpline& operator=(const GslSpline&) = delete;
};

struct Dataset {
    explicit Dataset(std::size_t nodes);

    std::size_t n;
    Vec X, Y, XL, YL, B, C, D;
    Vec ends, whole;
    GslSpline natural, periodic;
    gsl_interp_accel* accel;
};

Vec Nodes(std::size_t n) {
    std::mt19937_64 rng(n);
    std::uniform_real_distribution<double> step(0.5, 1.5);
    Vec X(n);
    double x = 0;
    for (double& e : X) {
        e = x;
        x += step(rng);
    }
    return X;
}

Vec ClosedValues(const Vec& X) {
    std::mt19937_64 rng(X.size() + 1);
    std::uniform_real_distribution<double> noise(-0.1, 0.1);
    Vec Y(X.size());
    for (std::size_t k = 0; k < X.size(); ++k) {
        Y[k] = std::sin(X[k]) + noise(rng);
    }
    Y.back() = Y.front();
    return Y;
}

Dataset::Dataset(std::size_t nodes)
    : n(nodes),
      X(Nodes(nodes)),
      Y(ClosedValues(X)),
      ends{X.front(), X.back()},
      whole(1),
      natural(gsl_interp_cspline, X, Y),
      periodic(gsl_interp_cspline_periodic, X, Y),
      accel(gsl_interp_accel_alloc()) {
    XL.push_back(X[0]);
    for (std::size_t k = 1; k < n; ++k) {
        for (std::size_t j = 1; j <= kPointsPerInterval; ++j) {
            XL.push_back(X[k - 1] + ((X[k] - X[k - 1]) * static_cast<double>(j)) /
                                        static_cast<double>(kPointsPerInterval));
        }
        XL.back() = X[k];
    }
    YL.resize(XL.size());
    velmora::iis3r(&X, Y, kNaturalEnds, B, C, D);
}

Dataset& DatasetFor(std::size_t n) {
    static std::map<std::size_t, std::unique_ptr<Dataset>> sets;
    std::unique_ptr<Dataset>& d = sets[n];
    if (!d) {
        d = std::make_unique<Dataset>(n);
    }
    return *d;
}

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A construction of ours into B, C, D.
using Construction = std::function<void(const Dataset&, Vec&, Vec&, Vec&)>;
// An evaluation of ours (by the natural spline's coefficients) into YL.
using Evaluation = std::function<void(const Dataset&, Vec&)>;
// GSL's evaluation of one point.
using GslEvaluation = double (*)(const gsl_spline*, double, gsl_interp_accel*);

void BuildWarm(benchmark::State& state, std::size_t n, const Construction& build) {
    Dataset& d = DatasetFor(n);
    Vec B = d.B, C = d.C, D = d.D;
    for (auto _ : state) {
        build(d, B, C, D);
        benchmark::ClobberMemory();
    }
}

void BuildCold(benchmark::State& state, std::size_t n, const Construction& build) {
    Dataset& d = DatasetFor(n);
    for (auto _ : state) {
        Vec B, C, D;
        StartCold();
        const Clock::time_point start = Clock::now();
        build(d, B, C, D);
        benchmark::ClobberMemory();
        state.SetIterationTime(Seconds(start));
    }
}

void BuildGslWarm(benchmark::State& state, std::size_t n, const gsl_interp_type* type) {
    Dataset& d = DatasetFor(n);
    GslSpline spline(type, d.X, d.Y);
    for (auto _ : state) {
        gsl_spline_init(spline.spline, d.X.data(), d.Y.data(), n);
        benchmark::ClobberMemory();
    }
}

void BuildGslCold(benchmark::State& state, std::size_t n, const gsl_interp_type* type) {
    Dataset& d = DatasetFor(n);
    for (auto _ : state) {
        StartCold();
        const Clock::time_point start = Clock::now();
        gsl_spline* spline = gsl_spline_alloc(type, n);
        gsl_spline_init(spline, d.X.data(), d.Y.data(), n);
        benchmark::ClobberMemory();
        state.SetIterationTime(Seconds(start));
        gsl_spline_free(spline);
    }
}

void EvalWarm(benchmark::State& state, std::size_t n, const Evaluation& evaluate) {
    Dataset& d = DatasetFor(n);
    for (auto _ : state) {
        evaluate(d, d.YL);
        benchmark::ClobberMemory();
    }
}

void EvalCold(benchmark::State& state, std::size_t n, const Evaluation& evaluate) {
    Dataset& d = DatasetFor(n);
    for (auto _ : state) {
        Vec YL;
        StartCold();
        const Clock::time_point start = Clock::now();
        evaluate(d, YL);
        benchmark::ClobberMemory();
        state.SetIterationTime(Seconds(start));
    }
}

// GSL at every point, or its integral between neighbouring points.
void EvalGslInto(const Dataset& d, GslEvaluation evaluate, Vec& YL) {
    gsl_interp_accel_reset(d.accel);
    double* out = YL.data();
    for (double x : d.XL) {
        *out++ = evaluate(d.natural.spline, x, d.accel);
    }
}

void IntegrateGslInto(const Dataset& d, Vec& YL) {
    gsl_interp_accel_reset(d.accel);
    for (std::size_t i = 0; i + 1 < d.XL.size(); ++i) {
        YL[i] = gsl_spline_eval_integ(d.natural.spline, d.XL[i], d.XL[i + 1], d.accel);
    }
}

Evaluation Gsl(GslEvaluation evaluate) {
    return [evaluate](const Dataset& d, Vec& YL) {
        YL.resize(d.XL.size());
        EvalGslInto(d, evaluate, YL);
    };
}

bool FlagGiven(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) {
            return true;
        }
    }
    return false;
}

struct Registration {
    bool repetitions;
    bool minTime;
    void Add(const std::string& name, std::function<void(benchmark::State&)> fn, bool cold) const {
        benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name.c_str(), fn);
        if (repetitions) {
            b->Repetitions(kRepetitions);
        }
        if (cold) {
            b->UseManualTime()->Iterations(5);
        } else {
            b->UseRealTime();
            if (minTime) {
                b->MinTime(kMinTime);
            }
        }
    }
};

std::string Name(const char* routine, bool cold, std::size_t n) {
    return std::string(routine) + (cold ? "/cold/" : "/warm/") + std::to_string(n);
}

// One row of a ratio table: ours and its peer per item, their ratio and the goal.
void PrintRatio(const velmora::bench::RunCollector& r, const char* ours, const char* peer, bool cold,
                std::size_t n, double items, double goal) {
    const double a = r.Median(Name(ours, cold, n));
    const double b = r.Median(Name(peer, cold, n));
    if (a <= 0 || b <= 0) {
        return;
    }
    char goalText[48] = "";
    if (goal > 0) {
        std::snprintf(goalText, sizeof goalText, "goal <= %.1f %s", goal,
                      a / b <= goal ? "met" : "MISSED");
    }
    std::fprintf(r.Tables(), "  %-15s %-26s %5s %9zu  %9.3f ns  %9.3f ns  %6.3f  %s\n", ours, peer,
                cold ? "cold" : "warm", n, a / items * 1e9, b / items * 1e9, a / b, goalText);
}

}  // namespace

int main(int argc, char** argv) {
    velmora::SetLibraryErrorHandler([](const velmora::LibraryError&) {});
    // As in bench_spline: GSL's init allocates on every call; served from the heap, not from
    // fresh pages, so that the peer is measured at its best. The cold steps hand memory back.
    mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, 2 * kHeapBlockLimit);
    gsl_set_error_handler_off();
    const Registration reg{!FlagGiven(argc, argv, "--benchmark_repetitions"),
                           !FlagGiven(argc, argv, "--benchmark_min_time")};
    benchmark::Initialize(&argc, argv);

    const std::vector<std::pair<const char*, Construction>> builds = {
        {"iis3r", [](const Dataset& d, Vec& B, Vec& C,
                     Vec& D) { velmora::iis3r(&d.X, d.Y, kNaturalEnds, B, C, D); }},
        {"ii24r",
         [](const Dataset& d, Vec& B, Vec& C, Vec& D) { velmora::ii24r(&d.X, d.Y, B, C, D); }},
        {"ii25r",
         [](const Dataset& d, Vec& B, Vec& C, Vec& D) { velmora::ii25r(&d.X, d.Y, B, C, D); }},
    };
    const std::vector<std::pair<const char*, const gsl_interp_type*>> gslBuilds = {
        {"gsl_cspline_periodic", gsl_interp_cspline_periodic}, {"gsl_cspline", gsl_interp_cspline}};
    const std::vector<std::pair<const char*, Evaluation>> evaluations = {
        {"iis4r",
         [](const Dataset& d, Vec& YL) { velmora::iis4r(&d.X, d.Y, d.B, d.C, d.D, d.XL, YL); }},
        {"ii26r",
         [](const Dataset& d, Vec& YL) { velmora::ii26r(&d.X, d.Y, d.B, d.C, d.D, d.XL, YL); }},
        {"ii27r",
         [](const Dataset& d, Vec& YL) { velmora::ii27r(&d.X, d.Y, d.B, d.C, d.D, d.XL, YL); }},
        {"ii28r",
         [](const Dataset& d, Vec& YL) { velmora::ii28r(&d.X, d.Y, d.B, d.C, d.D, d.XL, YL); }},
        {"gsl_eval", Gsl(gsl_spline_eval)},
        {"gsl_eval_deriv", Gsl(gsl_spline_eval_deriv)},
        {"gsl_eval_deriv2", Gsl(gsl_spline_eval_deriv2)},
        {"gsl_eval_integ",
         [](const Dataset& d, Vec& YL) {
             YL.resize(d.XL.size() - 1);
             IntegrateGslInto(d, YL);
         }},
    };
    const std::vector<std::pair<const char*, Evaluation>> wholes = {
        {"ii28r_whole",
         [](const Dataset& d, Vec& YL) { velmora::ii28r(&d.X, d.Y, d.B, d.C, d.D, d.ends, YL); }},
        {"gsl_eval_integ_whole",
         [](const Dataset& d, Vec& YL) {
             YL.resize(1);
             gsl_interp_accel_reset(d.accel);
             YL[0] = gsl_spline_eval_integ(d.natural.spline, d.X.front(), d.X.back(), d.accel);
         }},
    };
    for (const std::size_t n : kSizes) {
        for (const bool cold : {false, true}) {
            for (const auto& [name, build] : builds) {
                reg.Add(
                    Name(name, cold, n),
                    [n, cold, build = build](benchmark::State& s) {
                        cold ? BuildCold(s, n, build) : BuildWarm(s, n, build);
                    },
                    cold);
            }
            for (const auto& [name, type] : gslBuilds) {
                reg.Add(
                    Name(name, cold, n),
                    [n, cold, type = type](benchmark::State& s) {
                        cold ? BuildGslCold(s, n, type) : BuildGslWarm(s, n, type);
                    },
                    cold);
            }
            for (const auto* group : {&evaluations, &wholes}) {
                for (const auto& [name, evaluate] : *group) {
                    reg.Add(
                        Name(name, cold, n),
                        [n, cold, evaluate = evaluate](benchmark::State& s) {
                            cold ? EvalCold(s, n, evaluate) : EvalWarm(s, n, evaluate);
                        },
                        cold);
                }
            }
        }
    }

    velmora::bench::RunCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fprintf(reporter.Tables(), 
        "\nMedians over the repetitions, per node (constructions, whole integrals) or per "
        "point (evaluations), and their ratio to the peer in the same run.\n");
    std::fprintf(reporter.Tables(), "  %-15s %-26s %5s %9s  %12s  %12s  %6s\n", "ours", "peer", "", "n", "ours", "peer",
                "ratio");
    for (const std::size_t n : kSizes) {
        const double nodes = static_cast<double>(n);
        const double points = static_cast<double>(DatasetFor(n).XL.size());
        for (const bool cold : {false, true}) {
            PrintRatio(reporter, "ii24r", "iis3r", cold, n, nodes, cold ? 0 : 2.0);
            PrintRatio(reporter, "ii25r", "iis3r", cold, n, nodes, cold ? 0 : 2.0);
            PrintRatio(reporter, "ii24r", "gsl_cspline_periodic", cold, n, nodes, 0);
            PrintRatio(reporter, "ii25r", "gsl_cspline", cold, n, nodes, 0);
            PrintRatio(reporter, "iis3r", "gsl_cspline", cold, n, nodes, 0);
            PrintRatio(reporter, "ii26r", "iis4r", cold, n, points, cold ? 0 : 1.2);
            PrintRatio(reporter, "ii27r", "iis4r", cold, n, points, cold ? 0 : 1.2);
            PrintRatio(reporter, "ii28r", "iis4r", cold, n, points, cold ? 0 : 1.2);
            PrintRatio(reporter, "ii26r", "gsl_eval_deriv", cold, n, points, 0);
            PrintRatio(reporter, "ii27r", "gsl_eval_deriv2", cold, n, points, 0);
            PrintRatio(reporter, "ii28r", "gsl_eval_integ", cold, n, points, 0);
            PrintRatio(reporter, "iis4r", "gsl_eval", cold, n, points, 0);
            PrintRatio(reporter, "ii28r_whole", "gsl_eval_integ_whole", cold, n, nodes, 0);
        }
    }
    benchmark::Shutdown();
    return 0;
}
