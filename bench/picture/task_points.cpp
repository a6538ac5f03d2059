// The arrays of a task's chart as gnuplot reads them, for bench/picture/compare_gnuplot.sh, so
// that gnuplot draws the very points velmora-render draws.
//
//   task_points N     (N = 0 ... 4)
//
// Writes to standard output one data block per array of the chart, in the chart's order, blocks
// separated by two blank lines (gnuplot's `index`): "x y" per point from the array's first to its
// last, the shortest text that reads back as the same double, whatever the locale (the tasks'
// arrays have no masks). Then, as
// comments, one line per array: "# array <index> <markers 0|1> <RRGGBB> <width> <legend>" and the
// axis captions "# axes <x> <y>".
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "taskcharts/task_charts.h"
#include "chart/chart.h"
#include "tasks/task_data.h"

namespace {

std::string Number(double v) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), v);
    return std::string(text.data(), result.ptr);
}

// Windows colour values are 0x00BBGGRR.
std::string Rgb(velmora::Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<unsigned>(c & 0xFF),
                  static_cast<unsigned>((c >> 8) & 0xFF), static_cast<unsigned>((c >> 16) & 0xFF));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    int task = -1;
    if (argc == 2) {
        const std::string arg = argv[1];
        std::from_chars(arg.data(), arg.data() + arg.size(), task);
    }
    if (task < 0 || task >= velmora::kTaskCount) {
        std::fprintf(stderr, "usage: task_points N   (N = 0 ... %d)\n", velmora::kTaskCount - 1);
        return 2;
    }
    velmora::TaskData data;
    data.Compute();
    velmora::zoomFactor = 2.0;
    velmora::Chart chart(task);
    velmora::ConfigureTaskChart(chart, task, data);
    std::string out;
    std::string notes;
    const int arrays = std::min(chart.nArrays, velmora::Chart::kMaxArrays);
    for (int k = 0; k < arrays; ++k) {
        const velmora::ChartArray& a = chart.arrays[static_cast<std::size_t>(k)];
        if (k > 0) {
            out += "\n\n";
        }
        const std::vector<double>& y = *a.pY;
        const int last = a.last < 0 ? static_cast<int>(y.size()) - 1 : a.last;
        for (int j = a.first; j <= last && j < static_cast<int>(y.size()); ++j) {
            const auto i = static_cast<std::size_t>(j);
            const double x = a.pX ? (*a.pX)[i] : static_cast<double>(j);
            out += Number(x) + " " + Number(y[i]) + "\n";
        }
        notes += "# array " + std::to_string(k) + " " + std::to_string(a.bMarkers ? 1 : 0) + " " +
                 Rgb(a.pen ? a.pen->colour : 0) + " " + std::to_string(a.pen ? a.pen->width : 1) +
                 " " + (a.legend ? a.legend : "") + "\n";
    }
    notes += std::string("# axes ") + (chart.xName ? chart.xName : "") + " " +
             (chart.yName ? chart.yName : "") + "\n";
    out += "\n\n" + notes;
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        std::perror("task_points: standard output");
        return 1;
    }
    return 0;
}
