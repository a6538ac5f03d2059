#include "cold_start.h"

#include <malloc.h>

#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

namespace velmora::bench {

namespace {

// Twice the 32 MB last-level cache of the machines measured.
constexpr std::size_t kEvictionBytes = std::size_t{64} << 20;

}  // namespace

void StartCold() {
    malloc_trim(0);
    static const std::vector<double> buffer(kEvictionBytes / sizeof(double), 1.0);
    double sum = 0;
    for (double v : buffer) {
        sum += v;
    }
    benchmark::DoNotOptimize(sum);
}

}  // namespace velmora::bench
