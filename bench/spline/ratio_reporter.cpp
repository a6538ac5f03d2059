#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace velmora::bench {

namespace {

constexpr double kBuildGoal = 0.38;      // iis3r / GSL per node
constexpr double kEvalCachedGoal = 0.1;  // iis4r / GSL per point, data in cache
constexpr double kEvalFloorGoal = 1.3;   // iis4r / streaming floor, data beyond cache
// Points and values that fit in this are taken as cached: the last-level cache of the machines
// measured.
constexpr double kCacheBytes = 32.0 * (1 << 20);

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t mid = v.size() / 2;
    return v.size() % 2 == 1 ? v[mid] : 0.5 * (v[mid - 1] + v[mid]);
}

// "9.21 (9.10-9.40)": the median and the range over the repetitions, or the coefficient of
// variation when only aggregates were reported.
std::string Text(double median, double low, double high, double cv) {
    char text[64];
    if (high > low) {
        std::snprintf(text, sizeof text, "%.3f (%.3f-%.3f)", median, low, high);
    } else if (cv >= 0) {
        std::snprintf(text, sizeof text, "%.3f (cv %.1f%%)", median, cv * 100);
    } else {
        std::snprintf(text, sizeof text, "%.3f", median);
    }
    return text;
}

const char* Verdict(double value, double goal) {
    return value <= goal ? "met" : "MISSED";
}

}  // namespace

void RatioReporter::Add(const std::string& name, const Figure& figure) {
    figures_[name] = figure;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0) {
            continue;
        }
        Times& t = times_[run.run_name.function_name];
        const double perCall = run.real_accumulated_time / static_cast<double>(run.iterations);
        if (run.run_type == Run::RT_Iteration) {
            t.repetitions.push_back(perCall);
        } else if (run.aggregate_name == "median") {
            t.median = perCall;
        } else if (run.aggregate_name == "cv") {
            t.cv = run.real_accumulated_time;
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

bool RatioReporter::Find(Routine routine, Side side, bool cold, std::size_t n, Cell& cell) const {
    for (const auto& [name, f] : figures_) {
        if (f.routine != routine || f.side != side || f.cold != cold || f.n != n) {
            continue;
        }
        const auto t = times_.find(name);
        if (t == times_.end()) {
            return false;
        }
        const double scale = 1e9 / f.items;
        const std::vector<double>& r = t->second.repetitions;
        if (!r.empty()) {
            const auto [low, high] = std::minmax_element(r.begin(), r.end());
            cell = {Median(r) * scale, *low * scale, *high * scale, -1};
        } else if (t->second.median >= 0) {
            const double m = t->second.median * scale;
            cell = {m, m, m, t->second.cv};
        } else {
            return false;
        }
        return true;
    }
    return false;
}

std::vector<std::size_t> RatioReporter::Sizes(Routine routine) const {
    std::set<std::size_t> sizes;
    for (const auto& [name, f] : figures_) {
        if (f.routine == routine) {
            sizes.insert(f.n);
        }
    }
    return {sizes.begin(), sizes.end()};
}

void RatioReporter::PrintBuild(bool cold) const {
    std::printf("\niis3r, ns per node, %s: median over the repetitions (min-max)\n",
                cold ? "cold" : "warm");
    std::printf("%9s  %-26s %-26s %-26s %-26s %9s %-16s %9s\n", "n", "ours", "plain", "GSL",
                cold ? "" : "chain floor", "ours/GSL", cold ? "" : "goal", cold ? "" : "floor/GSL");
    for (std::size_t n : Sizes(Routine::Build)) {
        Cell ours{}, plain{}, gsl{}, floor{};
        const bool hasOurs = Find(Routine::Build, Side::Ours, cold, n, ours);
        const bool hasPlain = Find(Routine::Build, Side::Plain, cold, n, plain);
        const bool hasGsl = Find(Routine::Build, Side::Gsl, cold, n, gsl);
        const bool hasFloor = !cold && Find(Routine::Build, Side::Floor, false, n, floor);
        if (!hasOurs && !hasPlain && !hasGsl && !hasFloor) {
            continue;
        }
        const auto cell = [](bool has, const Cell& c) {
            return has ? Text(c.median, c.low, c.high, c.cv) : std::string("-");
        };
        std::string ratio = "-", goal, floorRatio;
        if (hasOurs && hasGsl) {
            const double r = ours.median / gsl.median;
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", r);
            ratio = text;
            if (!cold) {
                std::snprintf(text, sizeof text, "goal <= %.2f %s", kBuildGoal,
                              Verdict(r, kBuildGoal));
                goal = text;
            }
        }
        if (hasFloor && hasGsl) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", floor.median / gsl.median);
            floorRatio = text;
        }
        std::printf("%9zu  %-26s %-26s %-26s %-26s %9s %-16s %9s\n", n, cell(hasOurs, ours).c_str(),
                    cell(hasPlain, plain).c_str(), cell(hasGsl, gsl).c_str(),
                    cold ? "" : cell(hasFloor, floor).c_str(), ratio.c_str(), goal.c_str(),
                    floorRatio.c_str());
    }
}

void RatioReporter::PrintEval(bool cold) const {
    std::printf("\niis4r, ns per point, %s: median over the repetitions (min-max)\n",
                cold ? "cold" : "warm");
    std::printf("%9s %10s %4s  %-26s %-26s %-26s %-26s %9s %10s  %s\n", "n", "points", "per",
                "ours", "plain", "GSL", "stream floor", "ours/GSL", "ours/floor",
                cold ? "" : "goal");
    for (std::size_t n : Sizes(Routine::Eval)) {
        Cell ours{}, plain{}, gsl{}, floor{};
        const bool hasOurs = Find(Routine::Eval, Side::Ours, cold, n, ours);
        const bool hasPlain = Find(Routine::Eval, Side::Plain, cold, n, plain);
        const bool hasGsl = Find(Routine::Eval, Side::Gsl, cold, n, gsl);
        const bool hasFloor = Find(Routine::Eval, Side::Floor, cold, n, floor);
        if (!hasOurs && !hasPlain && !hasGsl && !hasFloor) {
            continue;
        }
        double points = 0;
        for (const auto& [name, f] : figures_) {
            if (f.routine == Routine::Eval && f.n == n) {
                points = f.items;
            }
        }
        const auto cell = [](bool has, const Cell& c) {
            return has ? Text(c.median, c.low, c.high, c.cv) : std::string("-");
        };
        const auto ratio = [](bool has, double r) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", r);
            return has ? std::string(text) : std::string("-");
        };
        // The goal that applies: against GSL while points and values fit in the cache, against
        // the memory floor beyond.
        const bool cached = points * 2 * sizeof(double) <= kCacheBytes;
        const double perInterval = (points - 1) / static_cast<double>(n - 1);
        std::string goal;
        if (!cold && cached && hasOurs && hasGsl) {
            char text[64];
            std::snprintf(text, sizeof text, "ours/GSL <= %.2f %s (in cache, %.0f per interval)",
                          kEvalCachedGoal, Verdict(ours.median / gsl.median, kEvalCachedGoal),
                          perInterval);
            goal = text;
        } else if (!cold && !cached && hasOurs && hasFloor) {
            char text[48];
            std::snprintf(text, sizeof text, "ours/floor <= %.2f %s", kEvalFloorGoal,
                          Verdict(ours.median / floor.median, kEvalFloorGoal));
            goal = text;
        }
        std::printf("%9zu %10.0f %4.0f  %-26s %-26s %-26s %-26s %9s %10s  %s\n", n, points,
                    perInterval, cell(hasOurs, ours).c_str(), cell(hasPlain, plain).c_str(),
                    cell(hasGsl, gsl).c_str(), cell(hasFloor, floor).c_str(),
                    ratio(hasOurs && hasGsl, ours.median / gsl.median).c_str(),
                    ratio(hasOurs && hasFloor, ours.median / floor.median).c_str(), goal.c_str());
    }
}

void RatioReporter::PrintTables() const {
    std::printf(
        "\nEach figure: the measured call divided by its nodes or points. Warm: from the call to "
        "its return, on outputs sized by an earlier call. Cold: from just before the call to just "
        "after it, on fresh empty outputs (new pages) after a 64 MB read has evicted the inputs; "
        "GSL's cold step includes gsl_spline_alloc, and for evaluation a fresh YL. Chain floor: "
        "the sweep's forward and backward dependent chains alone. Stream floor: YL[i] = XL[i] - "
        "x_0 over the same points into the same YL (cold: into a fresh one).\n");
    PrintBuild(false);
    PrintBuild(true);
    PrintEval(false);
    PrintEval(true);
    Cell tasks{};
    if (Find(Routine::Tasks, Side::Ours, false, 0, tasks)) {
        std::printf("\nTaskData::Compute: %s us\n",
                    Text(tasks.median / 1e3, tasks.low / 1e3, tasks.high / 1e3, tasks.cv).c_str());
    }
}

}  // namespace velmora::bench
