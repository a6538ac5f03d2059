// The five demonstration tasks computed and summed up, for a quick look at the numbers without
// the window program.
#include "tools/task_summary.h"

#include <vector>

#include "tasks/task_data.h"

namespace velmora {

namespace {

// Both vectors must hold at least one point, since front() and back() are undefined on an empty
// one. The count is taken from x alone, so y is expected to be as long.
void PrintCurve(std::FILE* out, const char* name, const std::vector<double>& x,
                const std::vector<double>& y) {
    std::fprintf(out, "  %-8s %zu points, first (%.17g, %.17g), last (%.17g, %.17g)\n", name,
                 x.size(), x.front(), y.front(), x.back(), y.back());
}

void PrintPlaneTask(std::FILE* out, int task, const std::vector<double>& x,
                    const std::vector<double>& xUniform, const std::vector<double>& yUniform,
                    const std::vector<double>& xChord, const std::vector<double>& yChord) {
    // The grid size in the heading is that of the uniform curve; the chord curve reports its own
    // count on its line.
    std::fprintf(out, "Task %d: %zu nodes, grid of %zu points\n", task, x.size(), xUniform.size());
    PrintCurve(out, "uniform", xUniform, yUniform);
    PrintCurve(out, "chord", xChord, yChord);
}

}  // namespace

void PrintTaskSummary(std::FILE* out) {
    TaskData data;
    data.Compute();
    // Compute has to come first, as it fills the arrays read here. Task 0 has a single curve, so
    // it is printed apart from the plane tasks, which have two each.
    std::fprintf(out, "Task 0: %zu nodes, grid of %zu points\n", data.y0.size(),
                 data.x0Eval.size());
    PrintCurve(out, "spline", data.x0Eval, data.y0Eval);
    PrintPlaneTask(out, 1, data.x1, data.x1Uniform, data.y1Uniform, data.x1Chord, data.y1Chord);
    PrintPlaneTask(out, 2, data.x2, data.x2Uniform, data.y2Uniform, data.x2Chord, data.y2Chord);
    PrintPlaneTask(out, 3, data.x3, data.x3Uniform, data.y3Uniform, data.x3Chord, data.y3Chord);
    PrintPlaneTask(out, 4, data.x4, data.x4Uniform, data.y4Uniform, data.x4Chord, data.y4Chord);
}

}  // namespace velmora
