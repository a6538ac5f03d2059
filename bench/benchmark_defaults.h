#pragma once

// Google Benchmark set up with defaults of a benchmark's own ahead of the command line's flags:
// the flags parse in order, so the same flag given on the command line wins.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace velmora::bench {

// False when an argument is not a benchmark flag (it has been reported).
inline bool InitializeWithDefaults(int argc, char** argv,
                                   const std::vector<std::string>& defaults) {
    static std::vector<std::string> kept;
    kept = defaults;
    std::vector<char*> args(argv, argv + argc);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        args.insert(args.begin() + 1 + static_cast<std::ptrdiff_t>(i), kept[i].data());
    }
    int benchArgc = static_cast<int>(args.size());
    benchmark::Initialize(&benchArgc, args.data());
    return !benchmark::ReportUnrecognizedArguments(benchArgc, args.data());
}

}  // namespace velmora::bench
