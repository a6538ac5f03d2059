// Computes the five demonstration tasks and prints what each produced, for a quick look at the
// numbers without the window program.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/library_error_box.h"
#include "tasks/task_data.h"

namespace {

void PrintCurve(const char* name, const std::vector<double>& x, const std::vector<double>& y) {
    std::printf("  %-8s %zu points, first (%.17g, %.17g), last (%.17g, %.17g)\n", name, x.size(),
                x.front(), y.front(), x.back(), y.back());
}

void PrintPlaneTask(int task, const std::vector<double>& x, const std::vector<double>& xUniform,
                    const std::vector<double>& yUniform, const std::vector<double>& xChord,
                    const std::vector<double>& yChord) {
    std::printf("Task %d: %zu nodes, grid of %zu points\n", task, x.size(), xUniform.size());
    PrintCurve("uniform", xUniform, yUniform);
    PrintCurve("chord", xChord, yChord);
}

}  // namespace

int main() {
    velmora::InstallLibraryErrorBox();
    velmora::TaskData data;
    data.Compute();
    std::printf("Task 0: %zu nodes, grid of %zu points\n", data.y0.size(), data.x0Eval.size());
    PrintCurve("spline", data.x0Eval, data.y0Eval);
    PrintPlaneTask(1, data.x1, data.x1Uniform, data.y1Uniform, data.x1Chord, data.y1Chord);
    PrintPlaneTask(2, data.x2, data.x2Uniform, data.y2Uniform, data.x2Chord, data.y2Chord);
    PrintPlaneTask(3, data.x3, data.x3Uniform, data.y3Uniform, data.x3Chord, data.y3Chord);
    PrintPlaneTask(4, data.x4, data.x4Uniform, data.y4Uniform, data.x4Chord, data.y4Chord);
    // The numbers must have reached their reader: a full disk is a failure, not success.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const int saved = errno != 0 ? errno : EIO;
        std::fprintf(stderr, "velmora-tasks: cannot write to standard output: %s\n",
                     std::strerror(saved));
        return 1;
    }
    return 0;
}
