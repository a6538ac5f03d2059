#pragma once

#include "chart/chart.h"
#include "tasks/task_data.h"

namespace velmora {

constexpr int kTaskCount = 5;

// Window title of task e's chart; nullptr for e outside 0 ... 4.
const char* TaskTitle(int e);

// Gives a freshly constructed chart the mode, axes and arrays of task e. The order of the arrays
// is their slots': it sets the legend's order and which curve lies on top. The chart keeps
// pointers into `data`, which must outlive it.
// Returns false, changing nothing, for e outside 0 ... 4.
bool ConfigureTaskChart(Chart& chart, int e, const TaskData& data);

}  // namespace velmora
