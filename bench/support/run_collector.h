#pragma once

// The display reporter of every benchmark binary: Google Benchmark's own, as its flags make it
// (--benchmark_format=console|json|csv, --benchmark_color, --benchmark_counters_tabular, ...),
// with every run it reports kept, so that the binary can print its ratio tables after the run.
// The tables go to standard output beside the console format and to standard error otherwise, so
// that JSON and CSV on standard output stay whole.
//
// Per benchmark it keeps the time of one iteration of each repetition reported, and the median
// and cv aggregates. A benchmark's figure is the median of its repetitions where they were
// reported, else its median aggregate (--benchmark_report_aggregates_only=true, or
// --benchmark_display_aggregates_only=true), else its single run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora::bench {

class RunCollector : public benchmark::BenchmarkReporter {
public:
    // After benchmark::Initialize, which reads the flags the display reporter follows.
    RunCollector();

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Where the tables go.
    std::FILE* Tables() const { return tables_; }

    // Seconds per iteration; negative when the benchmark did not run (filtered out, failed).
    // `name` is the benchmark's name without the run options, "BM_Render/3" or "iis4r/warm/1e6".
    double Median(const std::string& name) const;
    // The smallest and largest repetition, in seconds per iteration; false with fewer than two.
    bool Range(const std::string& name, double* low, double* high) const;
    std::size_t Repetitions(const std::string& name) const;
    // The cv aggregate as a fraction; negative when it was not reported.
    double Cv(const std::string& name) const;
    // "0.412-0.437 ms (9 runs)", "cv 1.2 %" or "1 run".
    std::string Spread(const std::string& name) const;

private:
    struct Times {
        std::vector<double> repetitions;
        double median = -1;
        double cv = -1;
    };

    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    std::FILE* tables_ = stdout;
    std::map<std::string, Times> times_;
};

// The median of the values; 0 for none.
double MedianOf(std::vector<double> values);

}  // namespace velmora::bench
