#pragma once

#include "taskcharts/task_texts.h"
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
// The same with the captions and legends of `texts`, which must outlive the chart or be replaced
// in it with ApplyTaskTexts first.
bool ConfigureTaskChart(Chart& chart, int e, const TaskData& data, const TaskTexts& texts);

// Points the axis captions and the legends of task e's configured chart at those of `texts`;
// nothing else changes and nothing is redrawn. False for e outside 0 ... 4.
bool ApplyTaskTexts(Chart& chart, int e, const TaskTexts& texts);

}  // namespace velmora
