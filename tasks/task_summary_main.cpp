// Computes the five demonstration tasks and prints what each produced, for a quick look at the
// numbers without the window program.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tasks/task_data.h"

namespace {

// %.17g, whatever the locale: enough digits to read the double back exactly.
std::string Number(double v) {
    constexpr int kRoundTripDigits = 17;
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, v, std::chars_format::general, kRoundTripDigits);
    return std::string(text, result.ptr);
}

void PrintCurve(const char* name, const std::vector<double>& x, const std::vector<double>& y) {
    std::printf("  %-8s %zu points, first (%s, %s), last (%s, %s)\n", name, x.size(),
                Number(x.front()).c_str(), Number(y.front()).c_str(), Number(x.back()).c_str(),
                Number(y.back()).c_str());
}

void PrintPlaneTask(int task, const std::vector<double>& x, const std::vector<double>& xUniform,
                    const std::vector<double>& yUniform, const std::vector<double>& xChord,
                    const std::vector<double>& yChord) {
    std::printf("Task %d: %zu nodes, grid of %zu points\n", task, x.size(), xUniform.size());
    PrintCurve("uniform", xUniform, yUniform);
    PrintCurve("chord", xChord, yChord);
}

constexpr int kExitBadArguments = 2;

constexpr const char* kUsage =
    "Usage: velmora-tasks [--help | --version]\n"
    "Computes the five demonstration tasks of velmora and prints, for each, the number of\n"
    "nodes, the size of the evaluation grid and the first and last point of every curve.\n"
    "\n"
    "Options:\n"
    "  -h, --help     this text\n"
    "      --version  the program's version\n";

// What was printed must have reached its reader: a full disk is a failure, not success.
int Flushed() {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const int saved = errno != 0 ? errno : EIO;
        std::fprintf(stderr, "velmora-tasks: cannot write to standard output: %s\n",
                     std::strerror(saved));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else {
            std::fprintf(stderr, "velmora-tasks: unknown %s '%s'\n%s",
                         arg.starts_with('-') ? "option" : "argument", arg.c_str(), kUsage);
            return kExitBadArguments;
        }
    }
    if (help) {
        std::fputs(kUsage, stdout);
        return Flushed();
    }
    if (version) {
        std::fputs("velmora-tasks " VELMORA_VERSION "\n", stdout);
        return Flushed();
    }

    velmora::TaskData data;
    data.Compute();
    std::printf("Task 0: %zu nodes, grid of %zu points\n", data.y0.size(), data.x0Eval.size());
    PrintCurve("spline", data.x0Eval, data.y0Eval);
    PrintPlaneTask(1, data.x1, data.x1Uniform, data.y1Uniform, data.x1Chord, data.y1Chord);
    PrintPlaneTask(2, data.x2, data.x2Uniform, data.y2Uniform, data.x2Chord, data.y2Chord);
    PrintPlaneTask(3, data.x3, data.x3Uniform, data.y3Uniform, data.x3Chord, data.y3Chord);
    PrintPlaneTask(4, data.x4, data.x4Uniform, data.y4Uniform, data.x4Chord, data.y4Chord);
    return Flushed();
}
