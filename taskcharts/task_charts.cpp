/*
 * Fills a Chart for one of five numbered tasks and can later swap its captions. Configuring checks
 * the task number, then gives the chart pointers to vectors in TaskData and to strings of a
 * TaskTexts. ApplyTaskTexts pairs arrays with legends by slot, so it relies on the order in which
 * configuring added them.
 */
#include "taskcharts/task_charts.h"

#include <algorithm>

namespace velmora {

namespace {

// Blue is the high byte and red the low one; a literal in RRGGBB order would swap the two.
constexpr Colour kBlue = 0xC80000;
constexpr Colour kGreen = 0x00C800;
constexpr Colour kRed = 0x0000C8;

// The members are references, so their addresses are those of the vectors in TaskData; with
// copies, the pointers given to AddArray would dangle once the local PlaneCurve is gone.
struct PlaneCurve {
    const std::vector<double>& x;
    const std::vector<double>& y;
    const std::vector<double>& xUniform;
    const std::vector<double>& yUniform;
    const std::vector<double>& xChord;
    const std::vector<double>& yChord;
};

// Expects 1 to 4: task 0 must be handled before the call, or it would get task 4's data from the
// default case.
PlaneCurve CurveOf(const TaskData& d, int e) {
    switch (e) {
        case 1:
            return {d.x1, d.y1, d.x1Uniform, d.y1Uniform, d.x1Chord, d.y1Chord};
        case 2:
            return {d.x2, d.y2, d.x2Uniform, d.y2Uniform, d.x2Chord, d.y2Chord};
        case 3:
            return {d.x3, d.y3, d.x3Uniform, d.y3Uniform, d.x3Chord, d.y3Chord};
        default:
            return {d.x4, d.y4, d.x4Uniform, d.y4Uniform, d.x4Chord, d.y4Chord};
    }
}

bool ValidTask(int e) {
    return e >= 0 && e < kTaskCount;
}

}  // namespace

const char* TaskTitle(int e) {
    return TaskTexts::Own().Title(e);
}

bool ConfigureTaskChart(Chart& chart, int e, const TaskData& data) {
    return ConfigureTaskChart(chart, e, data, TaskTexts::Own());
}

bool ConfigureTaskChart(Chart& chart, int e, const TaskData& data, const TaskTexts& texts) {
    if (!ValidTask(e)) {
        return false;
    }
    if (e == 0) {
        chart.SetMode(1, 1);
        chart.SetAxes(1.0, 1.0, texts.XName(0), texts.YName(0));
        chart.AddArray(&data.x0Eval, &data.y0Eval, nullptr, kBlue, 1, texts.Legend(0, 0), 0, 0);
        chart.AddArray(nullptr, &data.y0, nullptr, kRed, 2, texts.Legend(0, 1), 0, 1);
        return true;
    }
    const PlaneCurve c = CurveOf(data, e);
    chart.SetMode(1, 0);
    chart.SetAxes(1.0, 1.0, texts.XName(e), texts.YName(e));
    chart.AddArray(&c.xUniform, &c.yUniform, nullptr, kGreen, 1, texts.Legend(e, 0), 1, 0);
    chart.AddArray(&c.xChord, &c.yChord, nullptr, kBlue, 1, texts.Legend(e, 1), 0, 0);
    chart.AddArray(&c.x, &c.y, nullptr, kRed, 2, texts.Legend(e, 2), 0, 1);
    return true;
}

bool ApplyTaskTexts(Chart& chart, int e, const TaskTexts& texts) {
    if (!ValidTask(e)) {
        return false;
    }
    chart.SetAxes(chart.xUnit, chart.yUnit, texts.XName(e), texts.YName(e));
    // Capped so that the slot index stays within the stored arrays even if nArrays is larger.
    const int stored = std::min(chart.nArrays, Chart::kMaxArrays);
    for (int slot = 0; slot < stored; ++slot) {
        // Arrays beyond the task's own keep their legends.
        if (const char* legend = texts.Legend(e, slot)) {
            chart.arrays[static_cast<std::size_t>(slot)].legend = legend;
        }
    }
    return true;
}

}  // namespace velmora
