#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/spline_numbers.h"

namespace velmora {

struct TasksOptions {
    std::string nodes;  // the node file; "-" is standard input; empty: the task summary
    bool eval = false;
    EvalRange range;
    bool help = false;
    bool version = false;
};

// The result of parsing: the options, or what is wrong with the arguments.
struct ParsedTasksOptions {
    TasksOptions options;
    std::string error;
    bool ok() const { return error.empty(); }
};

// More points than this are refused as a typing error: they would not fit the memory either.
constexpr std::size_t kMaxEvalPoints = 100000000;

// Parses the arguments after the program name.
ParsedTasksOptions ParseTasksOptions(const std::vector<std::string>& args);

std::string TasksUsage();

}  // namespace velmora
