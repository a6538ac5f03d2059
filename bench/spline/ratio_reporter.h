#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace velmora::bench {

enum class Routine { Build, Eval, Tasks };
// Ours: the library's routine. Plain: the same routine written pass by pass in its stated order.
// Gsl: the peer. Floor: what bounds ours (the sweep's dependent chain; a streaming pass).
enum class Side { Ours, Plain, Gsl, Floor };

struct Figure {
    Routine routine;
    Side side;
    bool cold;
    std::size_t n;
    double items;  // nodes or points per measured call; 1 for the tasks
};

// The usual console output, unchanged, and beside it each benchmark's time per call from
// whatever ran: the repetitions themselves when they are reported, else the median aggregate
// (--benchmark_report_aggregates_only), else the single run. PrintTables then sets ours beside
// the plain routine, GSL and the floor, per node or per point, with the goals.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void Add(const std::string& name, const Figure& figure);
    void ReportRuns(const std::vector<Run>& runs) override;
    void PrintTables() const;

private:
    struct Times {
        std::vector<double> repetitions;  // seconds per call
        double median = -1;               // from the median aggregate
        double cv = -1;                   // from the cv aggregate, a fraction
    };
    struct Cell {
        double median;  // ns per item
        double low, high;
        double cv;
    };

    bool Find(Routine routine, Side side, bool cold, std::size_t n, Cell& cell) const;
    void PrintBuild(bool cold) const;
    void PrintEval(bool cold) const;
    std::vector<std::size_t> Sizes(Routine routine) const;

    std::map<std::string, Figure> figures_;
    std::map<std::string, Times> times_;
};

}  // namespace velmora::bench
