/*
 * Turns the medians of a benchmark run into ratio tables that set the measured routines beside
 * plain, GSL and floor peers. Add records what each benchmark name stands for, and the printing
 * half later looks the figures up by routine, side, temperature and size label. For each table,
 * Sizes gives the rows, Find turns each cell's run times into nanoseconds per node or point, and
 * Text formats them. The figures must be added under the names the benchmarks run with, and
 * PrintTables belongs after the run, because a figure without a median counts as absent.
 */
#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>

namespace velmora::bench {

namespace {

// The goals are upper bounds on a ratio of medians and are applied to warm figures only; the cold
// tables show ratios without a verdict.
constexpr double kBuildGoal = 0.38;      // iis3r / GSL per node
constexpr double kEvalCachedGoal = 0.1;  // iis4r / GSL per point, data in cache
constexpr double kEvalFloorGoal = 1.3;   // iis4r / streaming floor, data beyond cache

// "9.21 (9.10-9.40)": the median and the range over the repetitions, or the coefficient of
// variation when only aggregates were reported.
std::string Text(double median, double low, double high, double cv) {
    char text[64];
    // Find sets low and high to the median before asking for the range, so equal bounds mean there
    // is no spread to show, and the coefficient of variation is tried next. A negative cv means
    // there is none. It is a fraction: 0.012 prints as "cv 1.2%".
    if (high > low) {
        std::snprintf(text, sizeof text, "%.3f (%.3f-%.3f)", median, low, high);
    } else if (cv >= 0) {
        std::snprintf(text, sizeof text, "%.3f (cv %.1f%%)", median, cv * 100);
    } else {
        std::snprintf(text, sizeof text, "%.3f", median);
    }
    return text;
}

// The bound is inclusive: a ratio equal to the goal counts as met.
const char* Verdict(double value, double goal) {
    return value <= goal ? "met" : "MISSED";
}

}  // namespace

// Both containers must be filled together: Sizes walks order_ and looks each name up with at(),
// which throws on a missing one. Adding a name again replaces its figure and repeats it in order_,
// which Sizes tolerates because it drops labels it has already seen.
void RatioReporter::Add(const std::string& name, const Figure& figure) {
    figures_[name] = figure;
    order_.push_back(name);
}

// Looks for the figure that matches all four keys and fills the cell in nanoseconds per item. On
// false the cell is left untouched, so callers must test the result before using it.
bool RatioReporter::Find(Routine routine, Side side, bool cold, const std::string& size,
                         Cell& cell) const {
    for (const auto& [name, f] : figures_) {
        if (f.routine != routine || f.side != side || f.cold != cold || f.size.label != size) {
            continue;
        }
        const double median = Median(name);
        // A negative median marks a benchmark with no result, for instance one left out of the
        // run.
        if (median < 0) {
            return false;
        }
        // Evaluations are divided by points and constructions by nodes; anything else stays per
        // call. The 1e9 takes seconds to nanoseconds: a construction of 0.002 s over 100000 nodes
        // gives 0.002 * 1e9 / 100000 = 20 ns per node.
        const double items = f.routine == Routine::Eval    ? static_cast<double>(f.size.points)
                             : f.routine == Routine::Build ? static_cast<double>(f.size.nodes)
                                                           : 1.0;
        const double scale = 1e9 / items;
        double low = median;
        double high = median;
        Range(name, &low, &high);
        // The cv is relative to the mean, so it is not scaled with the times.
        cell = {median * scale, low * scale, high * scale, Cv(name)};
        return true;
    }
    return false;
}

// Distinct sizes of one routine in the order they were first added, which fixes the row order of
// the tables. Sizes are compared by label alone, so the nodes and points printed in a row come
// from the first figure with that label.
std::vector<Size> RatioReporter::Sizes(Routine routine) const {
    std::vector<Size> sizes;
    for (const std::string& name : order_) {
        const Figure& f = figures_.at(name);
        const bool known = std::any_of(sizes.begin(), sizes.end(),
                                       [&f](const Size& s) { return s.label == f.size.label; });
        if (f.routine == routine && !known) {
            sizes.push_back(f.size);
        }
    }
    return sizes;
}

void RatioReporter::PrintBuild(bool cold) const {
    std::FILE* out = Tables();
    std::fprintf(out, "\niis3r, ns per node, %s: median over the repetitions (min-max)\n",
                 cold ? "cold" : "warm");
    std::fprintf(out, "%-10s %9s  %-26s %-26s %-26s %-26s %9s %-16s %9s\n", "size", "nodes", "ours",
                 "plain", "GSL", cold ? "" : "chain floor", "ours/GSL", cold ? "" : "goal",
                 cold ? "" : "floor/GSL");
    for (const Size& size : Sizes(Routine::Build)) {
        Cell ours{}, plain{}, gsl{}, floor{};
        const bool hasOurs = Find(Routine::Build, Side::Ours, cold, size.label, ours);
        const bool hasPlain = Find(Routine::Build, Side::Plain, cold, size.label, plain);
        const bool hasGsl = Find(Routine::Build, Side::Gsl, cold, size.label, gsl);
        // The chain floor is looked up for the warm table only; the cold table leaves its column
        // blank.
        const bool hasFloor = !cold && Find(Routine::Build, Side::Floor, false, size.label, floor);
        // Sizes does not look at temperature or results, so a size may have nothing to show in
        // this table; such a row is skipped.
        if (!hasOurs && !hasPlain && !hasGsl && !hasFloor) {
            continue;
        }
        const auto cell = [](bool has, const Cell& c) {
            return has ? Text(c.median, c.low, c.high, c.cv) : std::string("-");
        };
        std::string ratio = "-", goal, floorRatio;
        // Both sides are needed for a ratio. With 7 ns against 20 ns it is 0.350, and the warm
        // table adds "goal <= 0.38 met".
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
        std::fprintf(out, "%-10s %9zu  %-26s %-26s %-26s %-26s %9s %-16s %9s\n", size.label.c_str(),
                     size.nodes, cell(hasOurs, ours).c_str(), cell(hasPlain, plain).c_str(),
                     cell(hasGsl, gsl).c_str(), cold ? "" : cell(hasFloor, floor).c_str(),
                     ratio.c_str(), goal.c_str(), floorRatio.c_str());
    }
}

void RatioReporter::PrintEval(bool cold) const {
    std::FILE* out = Tables();
    std::fprintf(out, "\niis4r, ns per point, %s: median over the repetitions (min-max)\n",
                 cold ? "cold" : "warm");
    std::fprintf(out, "%-12s %9s %10s %4s  %-26s %-26s %-26s %-26s %9s %10s  %s\n", "size", "nodes",
                 "points", "per", "ours", "plain", "GSL", "stream floor", "ours/GSL", "ours/floor",
                 cold ? "" : "goal");
    for (const Size& size : Sizes(Routine::Eval)) {
        Cell ours{}, plain{}, gsl{}, floor{};
        const bool hasOurs = Find(Routine::Eval, Side::Ours, cold, size.label, ours);
        const bool hasPlain = Find(Routine::Eval, Side::Plain, cold, size.label, plain);
        const bool hasGsl = Find(Routine::Eval, Side::Gsl, cold, size.label, gsl);
        const bool hasFloor = Find(Routine::Eval, Side::Floor, cold, size.label, floor);
        if (!hasOurs && !hasPlain && !hasGsl && !hasFloor) {
            continue;
        }
        const auto cell = [](bool has, const Cell& c) {
            return has ? Text(c.median, c.low, c.high, c.cv) : std::string("-");
        };
        // The caller computes r before has is checked, so with an absent side it may be 0/0 or a
        // division by zero. That text is discarded and "-" returned.
        const auto ratio = [](bool has, double r) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", r);
            return has ? std::string(text) : std::string("-");
        };
        std::string goal;
        // Each warm size has one goal, chosen by floorGoal: the ratio to GSL when it is unset, the
        // ratio to the streaming floor when it is set. At 1.8 ns against a floor of 1.5 ns the
        // latter is 1.2, within 1.3. The goal stays empty if either side is absent.
        if (!cold && !size.floorGoal && hasOurs && hasGsl) {
            char text[64];
            std::snprintf(text, sizeof text, "ours/GSL <= %.2f %s (in cache)", kEvalCachedGoal,
                          Verdict(ours.median / gsl.median, kEvalCachedGoal));
            goal = text;
        } else if (!cold && size.floorGoal && hasOurs && hasFloor) {
            char text[48];
            std::snprintf(text, sizeof text, "ours/floor <= %.2f %s", kEvalFloorGoal,
                          Verdict(ours.median / floor.median, kEvalFloorGoal));
            goal = text;
        }
        std::fprintf(out, "%-12s %9zu %10zu %4zu  %-26s %-26s %-26s %-26s %9s %10s  %s\n",
                     size.label.c_str(), size.nodes, size.points, size.perInterval,
                     cell(hasOurs, ours).c_str(), cell(hasPlain, plain).c_str(),
                     cell(hasGsl, gsl).c_str(), cell(hasFloor, floor).c_str(),
                     ratio(hasOurs && hasGsl, ours.median / gsl.median).c_str(),
                     ratio(hasOurs && hasFloor, ours.median / floor.median).c_str(), goal.c_str());
    }
}

void RatioReporter::PrintTables() const {
    std::FILE* out = Tables();
    std::fprintf(
        out,
        "\nEach figure: the measured call divided by its nodes or points. Warm: from the call to "
        "its return, on outputs sized by an earlier call. Cold: from just before the call to "
        "just after it, on fresh empty outputs (new pages) after a 64 MB read has evicted the "
        "inputs; GSL's cold step includes gsl_spline_alloc, and for evaluation a fresh YL. Chain "
        "floor: the sweep's forward and backward dependent chains alone. Stream floor: YL[i] = "
        "XL[i] - x_0 over the same points into the same YL (cold: into a fresh one).\n");
    PrintBuild(false);
    PrintBuild(true);
    PrintEval(false);
    PrintEval(true);
    Cell tasks{};
    // Find scales this routine by one item, so the cell holds nanoseconds per call, and dividing
    // by 1e3 gives microseconds. The line is left out when the benchmark has no result.
    if (Find(Routine::Tasks, Side::Ours, false, "tasks", tasks)) {
        std::fprintf(out, "\nTaskData::Compute: %s us\n",
                     Text(tasks.median / 1e3, tasks.low / 1e3, tasks.high / 1e3, tasks.cv).c_str());
    }
}

}  // namespace velmora::bench
