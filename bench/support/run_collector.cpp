/*
 * Hands each report on to the display reporter while keeping the times by benchmark name.
 * ReportRuns fills times_ from the repetitions and from the median and cv aggregates, and the
 * query methods read it, so they are of use once the runs are reported. They look names up with
 * find, so asking for an unknown one adds no entry.
 */
#include "run_collector.h"

#include <algorithm>

namespace velmora::bench {

RunCollector::RunCollector() : display_(benchmark::CreateDefaultDisplayReporter()) {
    if (dynamic_cast<benchmark::ConsoleReporter*>(display_.get()) == nullptr) {
        tables_ = stderr;
    }
}

bool RunCollector::ReportContext(const Context& context) {
    return display_->ReportContext(context);
}

void RunCollector::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // A failed run has no usable time, and zero iterations would make the division below
        // meaningless.
        if (run.error_occurred || run.iterations <= 0) {
            continue;
        }
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) {
            name += "/" + run.run_name.args;
        }
        Times& t = times_[name];
        const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
        if (run.run_type == Run::RT_Iteration) {
            t.repetitions.push_back(perIteration);
        } else if (run.aggregate_name == "median") {
            t.median = perIteration;
        } else if (run.aggregate_name == "cv") {
            // The cv is a ratio, not a time summed over iterations, so it is stored undivided:
            // 0.05 is later printed as 5.0 %.
            t.cv = run.real_accumulated_time;
        }
    }
    display_->ReportRuns(runs);
}

void RunCollector::Finalize() {
    display_->Finalize();
    // Pushes the report out before the caller prints its tables, which may go to another stream.
    std::fflush(stdout);
}

double RunCollector::Median(const std::string& name) const {
    const auto it = times_.find(name);
    if (it == times_.end()) {
        return -1;
    }
    // Repetitions win over the aggregate; a median that was not reported is still -1.
    if (!it->second.repetitions.empty()) {
        return MedianOf(it->second.repetitions);
    }
    return it->second.median;
}

bool RunCollector::Range(const std::string& name, double* low, double* high) const {
    const auto it = times_.find(name);
    if (it == times_.end() || it->second.repetitions.size() < 2) {
        return false;
    }
    const auto [lo, hi] =
        std::minmax_element(it->second.repetitions.begin(), it->second.repetitions.end());
    *low = *lo;
    *high = *hi;
    return true;
}

std::size_t RunCollector::Repetitions(const std::string& name) const {
    const auto it = times_.find(name);
    return it == times_.end() ? 0 : it->second.repetitions.size();
}

double RunCollector::Cv(const std::string& name) const {
    const auto it = times_.find(name);
    return it == times_.end() ? -1 : it->second.cv;
}

std::string RunCollector::Spread(const std::string& name) const {
    char text[96];
    double low = 0;
    double high = 0;
    if (Range(name, &low, &high)) {
        std::snprintf(text, sizeof text, "%.3f-%.3f ms (%zu runs)", low * 1e3, high * 1e3,
                      Repetitions(name));
        return text;
    }
    // Reached with fewer than two repetitions, as when only aggregates are reported.
    if (const double cv = Cv(name); cv >= 0) {
        std::snprintf(text, sizeof text, "cv %.1f %%", cv * 100.0);
        return text;
    }
    return "1 run";
}

double MedianOf(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    // The vector is a copy, so sorting leaves the caller's order alone. For 4, 1, 3, 2 the middle
    // pair is 2 and 3, which gives 2.5.
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : 0.5 * (values[mid - 1] + values[mid]);
}

}  // namespace velmora::bench
