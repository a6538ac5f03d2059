#include "taskcharts/task_charts.h"

#include <array>

namespace velmora {

namespace {

constexpr Colour kBlue = 0xC80000;
constexpr Colour kGreen = 0x00C800;
constexpr Colour kRed = 0x0000C8;

constexpr std::array<const char*, kTaskCount> kTitles = {
    "Сплайн y(x). Задача 0", "2D сплайны. Задача 1", "2D сплайны. Задача 2",
    "2D сплайны. Задача 3", "2D сплайны. Задача 4"};

constexpr const char* kSplineLegend = "сплайн";
constexpr const char* kNodesLegend = "точки, через которые проводится сплайн";
constexpr const char* kUniformLegend = "Равномерное разбиение";
constexpr const char* kChordLegend = "Неравномерное разбиение";
constexpr const char* kCurveNodesLegend = "Точки, через которые проводятся сплайны";

struct PlaneCurve {
    const std::vector<double>& x;
    const std::vector<double>& y;
    const std::vector<double>& xUniform;
    const std::vector<double>& yUniform;
    const std::vector<double>& xChord;
    const std::vector<double>& yChord;
};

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

}  // namespace

const char* TaskTitle(int e) {
    return e >= 0 && e < kTaskCount ? kTitles[static_cast<std::size_t>(e)] : nullptr;
}

bool ConfigureTaskChart(Chart& chart, int e, const TaskData& data) {
    if (e < 0 || e >= kTaskCount) {
        return false;
    }
    if (e == 0) {
        chart.SetMode(1, 1);
        chart.SetAxes(1.0, 1.0, "x", "y(x)");
        chart.AddArray(&data.x0Eval, &data.y0Eval, nullptr, kBlue, 1, kSplineLegend, 0, 0);
        chart.AddArray(nullptr, &data.y0, nullptr, kRed, 2, kNodesLegend, 0, 1);
        return true;
    }
    const PlaneCurve c = CurveOf(data, e);
    chart.SetMode(1, 0);
    chart.SetAxes(1.0, 1.0, "X", "Y");
    chart.AddArray(&c.xUniform, &c.yUniform, nullptr, kGreen, 1, kUniformLegend, 1, 0);
    chart.AddArray(&c.xChord, &c.yChord, nullptr, kBlue, 1, kChordLegend, 0, 0);
    chart.AddArray(&c.x, &c.y, nullptr, kRed, 2, kCurveNodesLegend, 0, 1);
    return true;
}

}  // namespace velmora
