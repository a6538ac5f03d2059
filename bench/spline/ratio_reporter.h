#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "run_collector.h"

namespace velmora::bench {

enum class Routine { Build, Eval, Tasks };
// Ours: the library's routine. Plain: the same routine written pass by pass in its stated order.
// Gsl: the peer. Floor: what bounds ours (the sweep's dependent chain; a streaming pass).
enum class Side { Ours, Plain, Gsl, Floor };

// One size of a routine: its name in the benchmarks' names ("n:1e6", "points:1e7"), its nodes
// and its points (0 for construction). An evaluation's goal is against GSL for the sizes whose
// points stay in the caches, against the streaming floor for the large ones.
struct Size {
    std::string label;
    std::size_t nodes;
    std::size_t points;
    std::size_t perInterval;
    bool floorGoal;
};

struct Figure {
    Routine routine;
    Side side;
    bool cold;
    Size size;
};

// Google Benchmark's display reporter, as the flags make it, keeping the runs; PrintTables then
// sets ours beside the plain routine, GSL and the floor, per node or per point, with the goals,
// each time from the same run.
class RatioReporter : public RunCollector {
public:
    void Add(const std::string& name, const Figure& figure);
    void PrintTables() const;

private:
    struct Cell {
        double median;  // ns per item
        double low, high;
        double cv;
    };

    bool Find(Routine routine, Side side, bool cold, const std::string& size, Cell& cell) const;
    void PrintBuild(bool cold) const;
    void PrintEval(bool cold) const;
    std::vector<Size> Sizes(Routine routine) const;

    std::map<std::string, Figure> figures_;
    std::vector<std::string> order_;
};

}  // namespace velmora::bench
