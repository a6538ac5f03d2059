#pragma once

// A console reporter that also keeps, per benchmark, the median time of one iteration over the
// repetitions that ran, for the ratio tables a benchmark prints after its run. It takes whatever
// the flags produced: the median aggregate where there were repetitions (also when only the
// aggregates are reported, --benchmark_report_aggregates_only=true), otherwise the median of the
// runs reported (a single run without --benchmark_repetitions). The spread is the range of the
// repetitions where they were reported, else the coefficient of variation of the aggregates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace velmora {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) {
                continue;
            }
            const std::string& name = run.run_name.function_name;
            const double perIteration =
                run.real_accumulated_time / static_cast<double>(run.iterations);
            if (run.run_type == Run::RT_Iteration) {
                times_[name].push_back(perIteration);
            } else if (run.aggregate_name == "median") {
                aggregateMedian_[name] = perIteration;
            } else if (run.aggregate_name == "cv") {
                cv_[name] = run.real_accumulated_time;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Seconds per iteration; 0 when the benchmark did not run (filtered out or failed).
    double Median(const std::string& name) const {
        if (const auto it = aggregateMedian_.find(name); it != aggregateMedian_.end()) {
            return it->second;
        }
        const auto it = times_.find(name);
        if (it == times_.end() || it->second.empty()) {
            return 0.0;
        }
        std::vector<double> t = it->second;
        std::sort(t.begin(), t.end());
        const std::size_t mid = t.size() / 2;
        return t.size() % 2 == 1 ? t[mid] : 0.5 * (t[mid - 1] + t[mid]);
    }

    // "min-max ms (n runs)", "cv x %" or "1 run".
    std::string Spread(const std::string& name) const {
        char text[96];
        if (const auto it = times_.find(name); it != times_.end() && it->second.size() > 1) {
            const auto [lo, hi] = std::minmax_element(it->second.begin(), it->second.end());
            std::snprintf(text, sizeof text, "%.3f-%.3f ms (%zu runs)", *lo * 1e3, *hi * 1e3,
                          it->second.size());
            return text;
        }
        if (const auto it = cv_.find(name); it != cv_.end()) {
            std::snprintf(text, sizeof text, "cv %.1f %%", it->second * 100.0);
            return text;
        }
        return "1 run";
    }

private:
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> aggregateMedian_;
    std::map<std::string, double> cv_;
};

}  // namespace velmora
